/*
 * Simulates the board's trigger generator on top of the design store: reactToWrite runs after a
 * write and matches the written parameter's name and value against a table of reactions, and
 * completePulses lets the generator work off pulses. All generator state lives in parameter
 * values: MaximumReached_Status 0 means busy, QueueValue_Status counts queued pulses and
 * ReadQueueStatus_Status holds the flag bits. Every access goes through get and put, so a design
 * that lacks one of these paths reads 0 there and drops writes to it.
 */
#include "sim/tavrin5/hardware.h"

#include <string>

namespace tavrin5 {

namespace {

const std::string trigger = "Device1_Process1_Trigger_";
const std::string softwareTrigger = trigger + "TriggerCam0_TriggerMode_SoftwareTrigger_Mode";
const std::string maximumReached = trigger + "TriggerCam0_Generators_Generator_MaximumReached_Status";
const std::string queueValue = trigger + "TriggerCam0_Generators_QueueValue_Status";
const std::string queueEnabled = trigger + "TriggerCam0_Generators_Queue_QueueEnabled_Select";
const std::string queueFullValue = trigger + "TriggerCam0_Generators_Queue_QueueFullValue_Number";
const std::string queueStatus = trigger + "Monitoring_ReadQueueStatus_Status";
const std::string clearQueuePulse = trigger + "TriggerCam0_Generators_ClearQueuePulse_Mode";
const std::string inputPulses = trigger + "TriggerCam0_InputStatistics_ReadPulses_Status";
const std::string clearInputPulses = trigger + "TriggerCam0_InputStatistics_ClearPulses_Mode";
const std::string readMin = trigger + "TriggerCam0_InputStatistics_ReadMin_Status";
const std::string readMax = trigger + "TriggerCam0_InputStatistics_ReadMax_Status";
const std::string clearMinMax = trigger + "TriggerCam0_InputStatistics_ClearMinMax_Value";
const std::string outputPulses = trigger + "TriggerCam0_OutputStatistics_ReadPulses_Status";
const std::string clearOutputPulses = trigger + "TriggerCam0_OutputStatistics_ClearPulses_Mode";
const std::string clearOverride = trigger + "Monitoring_ClearOverrideCam0_Mode";
const std::string clearMissingFrame = trigger + "Monitoring_ClearMissingFrame_Cam0_Mode";

// Queue status bits: 0 period limits exceeded, 1 queue full, 2 camera frame missing.
constexpr morvik::Raw EXCEEDED = 1;
constexpr morvik::Raw FULL = 2;
constexpr morvik::Raw MISSING = 4;

// A design that lacks a path reads 0 and ignores what is stored.
morvik::Raw get(Board& board, const std::string& name) {
    const Parameter* p = board.byName(name);
    return p != nullptr ? p->value : 0;
}

void put(Board& board, const std::string& name, morvik::Raw value) {
    if (Parameter* p = board.byName(name)) p->value = value;
}

// The generator counts as busy while its maximum-reached status is 0.
bool generatorBusy(Board& board) {
    return get(board, maximumReached) == 0;
}

// Pulses the generator holds: the one it works on and the queued ones.
morvik::Raw pending(Board& board) {
    // Example: busy with 2 queued pulses gives 3 pending; idle with an empty queue gives 0.
    return get(board, queueValue) + (generatorBusy(board) ? 1 : 0);
}

// Without the queue the generator takes one pulse at a time.
morvik::Raw capacity(Board& board) {
    // A disabled queue, or a full value of 0 or less, gives a capacity of 1; an enabled queue with
    // full value 4 gives 4.
    if (get(board, queueEnabled) != 1) return 1;
    const morvik::Raw full = get(board, queueFullValue);
    return full > 0 ? full : 1;
}

void updateFullFlag(Board& board) {
    // The full bit is only ever set while the queue is enabled; with the queue off it is cleared
    // whatever is pending. Other status bits are kept.
    const bool full = get(board, queueEnabled) == 1 && pending(board) >= capacity(board);
    const morvik::Raw status = get(board, queueStatus);
    put(board, queueStatus, full ? status | FULL : status & ~FULL);
}

// A pulse beyond the capacity is lost, as in the hardware.
void softwarePulse(Board& board) {
    // A dropped pulse leaves the full flag as it was, because nothing changed.
    if (pending(board) >= capacity(board)) return;
    // An idle generator takes the pulse itself by going busy; a busy one queues it. Example
    // without queue: the first pulse makes it busy, the second finds pending 1 at capacity 1 and
    // is lost.
    if (generatorBusy(board)) {
        put(board, queueValue, get(board, queueValue) + 1);
    } else {
        put(board, maximumReached, 0);
    }
    updateFullFlag(board);
}

// Drops the queued pulses and also the one in work, leaving the generator idle.
void clearQueue(Board& board) {
    put(board, queueValue, 0);
    put(board, maximumReached, 1);
    updateFullFlag(board);
}

// path refers to the namespace-scope strings above, which are defined earlier in this file and so
// are built before the table that refers to them.
struct Reaction {
    const std::string& path;
    morvik::Raw value;  // the value written that triggers it
    void (*act)(Board&);
};

// An entry fires only when the written value equals its value exactly, for example the software
// trigger on 2 and the queue clear on 1. Every entry is checked, with no early exit.
const Reaction reactions[] = {
    {softwareTrigger, 2, softwarePulse},
    {clearQueuePulse, 1, clearQueue},
    {clearInputPulses, 2, [](Board& b) { put(b, inputPulses, 0); }},
    {clearOutputPulses, 2, [](Board& b) { put(b, outputPulses, 0); }},
    {clearOverride, 2, [](Board& b) { put(b, queueStatus, get(b, queueStatus) & ~EXCEEDED); }},
    {clearMissingFrame, 2, [](Board& b) { put(b, queueStatus, get(b, queueStatus) & ~MISSING); }},
};

void clearMinMaxPeriods(Board& board) {
    put(board, readMin, 0);
    put(board, readMax, 0);
}

}  // namespace

// Design writes whose name matches no entry change nothing else.
void reactToWrite(Board& board, const Parameter& written) {
    // The min-max clear acts on every change of its value, whichever value it takes.
    if (written.name == clearMinMax) {
        clearMinMaxPeriods(board);
        return;
    }
    for (const Reaction& r : reactions) {
        if (written.name == r.path && written.value == r.value) r.act(board);
    }
}

// Each finished pulse takes the next queued pulse into work if there is one, otherwise the
// generator goes idle, and the loop stops as soon as it is idle. Example: busy with 2 queued and
// count 5 finishes 3 (queue 2 to 1 to 0, then idle). The output pulse counter wraps at 32 bits.
std::uint32_t completePulses(Board& board, std::uint32_t count) {
    std::uint32_t done = 0;
    for (; done < count && generatorBusy(board); ++done) {
        const morvik::Raw queued = get(board, queueValue);
        if (queued > 0) {
            put(board, queueValue, queued - 1);
        } else {
            put(board, maximumReached, 1);
        }
        put(board, outputPulses, (get(board, outputPulses) + 1) & 0xffffffffu);
    }
    // The full flag is brought up to date once at the end, even when no pulse finished.
    updateFullFlag(board);
    return done;
}

}  // namespace tavrin5
