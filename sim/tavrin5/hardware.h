// What the simulated board's trigger hardware does on its own: a software trigger pulse enters the
// generator or its queue, the generator works pulses off when a test lets time pass, and the clear
// actions clear their counters and flags. Everything else of the design store only holds values.
#pragma once

#include <cstdint>

#include "sim/tavrin5/board.h"

namespace tavrin5 {

// Called after a committed design write.
void reactToWrite(Board& board, const Parameter& written);

// The generator finishes up to count pulses (the one it works on, then the queued ones, in order);
// returns how many it finished.
std::uint32_t completePulses(Board& board, std::uint32_t count);

}  // namespace tavrin5
