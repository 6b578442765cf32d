// Process-wide logging service (one per library copy) with named loggers and an optional
// dispatcher library "travenne" in the installation directory's bin folder. Without the
// dispatcher every name gives one default logger with threshold 7 and messages are dropped.
//
// Call sites build a message only when Logger::isEnabled(level) is true, then call
// Logger::log(level, "thread-id=<id>|<message>", 0, 0).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "support/logging_dispatcher.h"

namespace orbi::tools::logging {
class Logging;
}

struct GuardedSingletonBase {
    // Location of the singleton's process-wide instance pointer.
    struct InstanceReference {
        void* instancePointer;
    };
    virtual void hook() {}
    virtual InstanceReference instanceReference() = 0;
    virtual ~GuardedSingletonBase() = default;
};

template <typename T>
struct GuardedSingleton : GuardedSingletonBase {
    InstanceReference instanceReference() override;
    ~GuardedSingleton() override = default;
    // Run once right after the instance is created.
    virtual void initialize() {}
};

template <>
GuardedSingletonBase::InstanceReference GuardedSingleton<orbi::tools::logging::Logging>::instanceReference();

namespace orbi::tools::logging {

struct LoggerImpl;
struct LoggingImpl;

class Logger {
public:
    Logger();
    virtual ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // False below the threshold (unsigned) or when the calling thread is muted.
    bool isEnabled(std::uint32_t level) const;
    // Hands the message to the dispatcher; does not test isEnabled (the caller does).
    std::int32_t log(std::uint32_t level, const char* text, std::int32_t first, std::int32_t second);
    void setLevel(std::uint32_t threshold);
    // Mutes (false) or unmutes (true) the calling thread; returns whether it was enabled before.
    bool setThreadEnabled(bool enable);

    std::uint32_t id() const;
    std::uint32_t threshold() const;

private:
    friend Logger* createLogger(std::uint32_t id, std::uint32_t threshold);
    std::unique_ptr<LoggerImpl> impl_;
};

Logger* createLogger(std::uint32_t id, std::uint32_t threshold);
void deleteLogger(Logger* logger);

class Logging : public GuardedSingleton<Logging> {
public:
    // Created on first use; lives as long as the library.
    static Logging* instance();
    // Never null; the service keeps ownership. One logger per dispatcher id.
    static Logger* getLogger(const char* name);
    // Drops the message when no dispatcher is connected.
    static std::int32_t dispatch(std::uint32_t id, std::uint32_t level, const char* text, std::int32_t first,
                                 std::int32_t second);
    static void registerGuardedSingleton(GuardedSingletonBase* singleton);
    // Ends the service when the library is unloaded (and at process end), unless a dispatcher
    // still holds its callbacks: the library is then kept loaded, and so is the service.
    static void endUnlessConnected();

    void initialize() override;
    ~Logging() override;

private:
    Logging();
    friend void onDispatcherDetached();
    friend void onLevelChanged(std::uint32_t id, std::uint32_t threshold);
    std::unique_ptr<LoggingImpl> impl_;
};

// Callbacks handed to the dispatcher.
void onDispatcherDetached();
void onLevelChanged(std::uint32_t id, std::uint32_t threshold);

// Older text-log writer. Nothing opens its file, so every writer does nothing.
class LegacyLogFile {
public:
    LegacyLogFile() = default;
    ~LegacyLogFile();
    LegacyLogFile(const LegacyLogFile&) = delete;
    LegacyLogFile& operator=(const LegacyLogFile&) = delete;
    void trace(const char* text);
    void info(const char* text);
    void error(const char* text);
    void close();

private:
    std::FILE* file_ = nullptr;
};

}  // namespace orbi::tools::logging
