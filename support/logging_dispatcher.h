// Contract between the logging service and the optional dispatcher library: the dispatcher
// exports the data symbol `logging_dispatcher_descriptor` of type LoggingDispatcherDescriptor.
// All functions are plain C functions; every result is ignored by the logging service.
#pragma once

#include <cstdint>

namespace orbi::tools::logging {
class Logging;
}

extern "C" {

// Gives the id and threshold of the logger of that name.
typedef std::int32_t (*RegisterLoggerFunction)(const char* name, std::uint32_t* id, std::uint32_t* threshold);
// Receives one message; the two integers are passed through unchanged (always 0 here).
typedef std::int32_t (*LogMessageFunction)(std::uint32_t id, std::uint32_t level, const char* text,
                                           std::int32_t first, std::int32_t second);
// Callbacks the dispatcher may call at any time, also from inside connect on the same thread.
typedef void (*DispatcherDetachedCallback)();
typedef void (*LevelChangedCallback)(std::uint32_t id, std::uint32_t threshold);

// connect must store both functions through the two out pointers.
typedef std::int32_t (*DispatcherConnectFunction)(orbi::tools::logging::Logging* owner,
                                                  DispatcherDetachedCallback detached,
                                                  LevelChangedCallback levelChanged,
                                                  RegisterLoggerFunction* registerFn,
                                                  LogMessageFunction* logFn);
typedef std::int32_t (*DispatcherDisconnectFunction)(orbi::tools::logging::Logging* owner);

struct LoggingDispatcherDescriptor {
    DispatcherConnectFunction connect;
    DispatcherDisconnectFunction disconnect;
};

}  // extern "C"
