// Test control of the simulated SDK library: the journal of design reads and writes and of the
// calls that the applet libraries make, failure injection, values that the hardware would change,
// and counters to catch leaks. None of this exists in the real SDK library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#if defined(_WIN32)
#if defined(TAVRIN5_BUILD)
#define TAVRIN5_SIM_API extern "C" __declspec(dllexport)
#else
#define TAVRIN5_SIM_API extern "C"
#endif
#else
#define TAVRIN5_SIM_API extern "C" __attribute__((visibility("default")))
#endif

// The simulated SDK library's own error numbers; they lie clear of the applet libraries' codes, so a
// test can tell an answer passed through from one made by the applet library.
constexpr std::int32_t TAVRIN5_SIM_ERR_BAD_HANDLE = -3001;         // not an open board handle
constexpr std::int32_t TAVRIN5_SIM_ERR_UNKNOWN_PARAMETER = -3002;  // id of no parameter
constexpr std::int32_t TAVRIN5_SIM_ERR_WRONG_TYPE = -3003;         // value type does not fit the parameter
constexpr std::int32_t TAVRIN5_SIM_ERR_READ_ONLY = -3004;          // write of a read-only parameter
constexpr std::int32_t TAVRIN5_SIM_ERR_OUT_OF_RANGE = -3005;       // value beyond the parameter's limits
constexpr std::int32_t TAVRIN5_SIM_ERR_BAD_VALUE = -3006;  // null pointer, bad record, non-finite, too long
constexpr std::int32_t TAVRIN5_SIM_ERR_NOT_AVAILABLE = -3007;   // function that the simulation does not offer
constexpr std::int32_t TAVRIN5_SIM_ERR_INIT_FAILED = -3008;     // board initialisation refused
constexpr std::int32_t TAVRIN5_SIM_ERR_NOT_HANDED_OUT = -3009;  // string given back that was not handed out
constexpr std::int32_t TAVRIN5_SIM_ERR_BAD_DMA = -3011;         // DMA index that the board does not have
constexpr std::int32_t TAVRIN5_SIM_ERR_NO_MEMORY = -500;        // memory ran out, as the SDK's own code

// Kinds of journal entries.
constexpr std::int32_t TAVRIN5_SIM_READ = 1;   // Fg_getParameterWithType
constexpr std::int32_t TAVRIN5_SIM_WRITE = 2;  // Fg_setParameterWithType
// Any other function of the SDK library that an applet library calls.
constexpr std::int32_t TAVRIN5_SIM_CALL = 3;

struct Tavrin5SimJournalEntry {
    std::uint64_t sequence;    // counts from 1 over the life of the process
    std::int32_t kind;         // TAVRIN5_SIM_READ, _WRITE or _CALL
    std::uint32_t boardIndex;  // board of the handle; 0xffffffff when the call had no valid handle
    std::int32_t valueType;    // reads and writes; 0 for calls
    std::uint32_t dmaIndex;    // reads and writes; 0 for calls
    std::int32_t result;       // what the function returned (calls returning a pointer: 0 or -1 for null)
    // Reads and writes: the design path, the SDK library's own parameter name ("FG_TIMEOUT"), or
    // "#<id>" for an unknown id. Calls: the function's name.
    char name[256];
    // Reads and writes: the value written, or the value read (empty when the read failed), as text;
    // arrays as "[first]=v1,v2,...", a block of element records as "[i]=v,[j]=w,..." (shortened
    // with "..." past 480 characters). Calls: the arguments after the handle, separated by commas.
    char value[512];
};

// Everything back to the start but the board handles, their values and the counters: journal
// emptied, failures, forced results and a pending initialisation failure cleared; handed-out strings
// that were never given back are freed.
TAVRIN5_SIM_API void tavrin5_sim_reset(void);

// The sequence number the next journal entry will get; read the entries since with journalRead.
TAVRIN5_SIM_API std::uint64_t tavrin5_sim_journalMark(void);
// Copies up to capacity entries with a sequence number >= fromSequence, oldest first; returns the
// number copied. The journal keeps the newest 200,000 entries.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_journalRead(std::uint64_t fromSequence,
                                                     Tavrin5SimJournalEntry* entries, std::int32_t capacity);

// Makes reads (TAVRIN5_SIM_READ) or writes (TAVRIN5_SIM_WRITE) of a parameter fail with code: the
// first afterSuccesses accesses succeed, then failures accesses fail (0: every later one). name is a
// design path or an own parameter's name, or "*" for every design parameter (their accesses count
// together). Accesses of any board count. Returns 0, or
// TAVRIN5_SIM_ERR_BAD_VALUE for a null name or another kind.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_failAccess(const char* name, std::int32_t kind, std::int32_t code,
                                                    std::uint32_t afterSuccesses, std::uint32_t failures);
TAVRIN5_SIM_API void tavrin5_sim_clearFailures(void);

// Forces the result of a call (Fg_getAppletId, Fg_getStatusEx, Fg_AcquireEx, Fg_stopAcquireEx,
// Fg_getLastPicNumberEx, Fg_getLastPicNumberBlockingEx, Fg_saveConfig, Fg_FreeGrabber) until reset;
// lastError is what Fg_getLastErrorNumber then reads for the board. Returns 0, or
// TAVRIN5_SIM_ERR_BAD_VALUE for a name that is none of these.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_setCallResult(const char* function, std::int32_t result,
                                                       std::int32_t lastError);

// The next Fg_InitHandleSlaveAware or Fg_InitHandle returns null, and Fg_getLastErrorNumber(null)
// then reads errorNumber (0 included).
TAVRIN5_SIM_API void tavrin5_sim_failNextInit(std::int32_t errorNumber);

// Sets a value as the hardware would: read-only and limits are ignored, only the parameter's type is
// checked. The board is the newest open handle of boardIndex; name is a design path or an own
// parameter's name; text is the value in the description's number form, or the string. Not
// journalled. Returns 0, TAVRIN5_SIM_ERR_BAD_HANDLE when no handle of the board is open,
// TAVRIN5_SIM_ERR_UNKNOWN_PARAMETER, or TAVRIN5_SIM_ERR_BAD_VALUE for text that does not fit.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_setValue(std::uint32_t boardIndex, const char* name,
                                                  const char* text);
// The same for one element of an array parameter.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_setElement(std::uint32_t boardIndex, const char* name,
                                                    std::uint32_t index, const char* text);
// Reads a value as text into buffer (size bytes with the terminating zero) without journalling it.
// Returns 0, the codes of setValue, or TAVRIN5_SIM_ERR_BAD_VALUE when the buffer is too small.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_getValue(std::uint32_t boardIndex, const char* name, char* buffer,
                                                  std::uint32_t size);
TAVRIN5_SIM_API std::int32_t tavrin5_sim_getElement(std::uint32_t boardIndex, const char* name,
                                                    std::uint32_t index, char* buffer, std::uint32_t size);

// Lets the trigger generator of the newest handle of boardIndex finish up to count pulses: the one
// it works on, then the queued ones (see sim/README.md, "Trigger hardware"). Returns how many it
// finished, or TAVRIN5_SIM_ERR_BAD_HANDLE.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_completePulses(std::uint32_t boardIndex, std::uint32_t count);

// Leak counters: board handles open, strings handed out with value type 22 and not given back.
TAVRIN5_SIM_API std::int32_t tavrin5_sim_openBoardCount(void);
TAVRIN5_SIM_API std::int32_t tavrin5_sim_handedOutStringCount(void);

// C++ conveniences over the functions above.
namespace tavrin5::sim {

struct JournalEntry {
    std::uint64_t sequence;
    std::int32_t kind;
    std::uint32_t boardIndex;
    std::int32_t valueType;
    std::uint32_t dmaIndex;
    std::int32_t result;
    std::string name;
    std::string value;
};

inline std::uint64_t mark() {
    return tavrin5_sim_journalMark();
}

// Every entry since a mark, oldest first.
inline std::vector<JournalEntry> journalSince(std::uint64_t from) {
    std::vector<JournalEntry> out;
    std::vector<Tavrin5SimJournalEntry> chunk(256);
    for (;;) {
        const std::int32_t n =
            tavrin5_sim_journalRead(from, chunk.data(), static_cast<std::int32_t>(chunk.size()));
        for (std::int32_t i = 0; i < n; ++i) {
            const Tavrin5SimJournalEntry& e = chunk[static_cast<std::size_t>(i)];
            out.push_back(
                {e.sequence, e.kind, e.boardIndex, e.valueType, e.dmaIndex, e.result, e.name, e.value});
        }
        if (n < static_cast<std::int32_t>(chunk.size())) {
            return out;
        }
        from = chunk.back().sequence + 1;
    }
}

// Only the entries of one kind (and, when given, of one name) since a mark.
inline std::vector<JournalEntry> journalSince(std::uint64_t from, std::int32_t kind,
                                              const std::string& name = "") {
    std::vector<JournalEntry> out;
    for (JournalEntry& e : journalSince(from)) {
        if (e.kind == kind && (name.empty() || e.name == name)) {
            out.push_back(std::move(e));
        }
    }
    return out;
}

// The current value as text, or the empty string when it cannot be read.
inline std::string value(std::uint32_t boardIndex, const std::string& name) {
    std::vector<char> buffer(1100);
    if (tavrin5_sim_getValue(boardIndex, name.c_str(), buffer.data(),
                             static_cast<std::uint32_t>(buffer.size())) != 0) {
        return std::string();
    }
    return std::string(buffer.data());
}

}  // namespace tavrin5::sim
