/*
 * Keeps one logging service per copy of this library. The service is created on first use under a
 * spin lock, opens the dispatcher library and reads its descriptor, then connects and receives a
 * register function and a log function. Loggers are kept in a map, one per dispatcher id, under a
 * read-write lock, and the level callback updates their thresholds. A logger filters by threshold
 * and by muted thread; its messages go through the singleton's dispatch, which drops them once the
 * descriptor is cleared. A static object ends the service at unload, but only while no dispatcher
 * is connected.
 */
#include "support/logging.h"

#include <atomic>
#include <list>
#include <map>
#include <set>

#include "support/installation.h"
#include "support/locks.h"
#include "support/platform/os.h"

namespace {

using orbi::tools::logging::Logging;

// Created and deleted only while holding the guard on g_instanceLock and g_instanceOwner, which
// both instance and endUnlessConnected take.
Logging* g_instance = nullptr;
volatile std::uint32_t g_instanceLock = 0;
volatile std::uint32_t g_instanceOwner = 0;

// Registry of guarded singletons; nothing creates the list, so registering has no effect.
std::list<GuardedSingletonBase*>* g_singletons = nullptr;
volatile std::uint32_t g_singletonsLock = 0;
volatile std::uint32_t g_singletonsOwner = 0;

// With this threshold, isEnabled(6) is false and isEnabled(7) is true unless the thread is muted.
constexpr std::uint32_t defaultThreshold = 7;
constexpr const char* dispatcherLibraryName = "travenne";
constexpr const char* dispatcherDescriptorSymbol = "logging_dispatcher_descriptor";

// Runs when the library is unloaded or the process ends.
struct ServiceEnd {
    ServiceEnd() = default;
    ServiceEnd(const ServiceEnd&) = delete;
    ServiceEnd& operator=(const ServiceEnd&) = delete;
    // Runs during static destruction of this library copy.
    ~ServiceEnd() { Logging::endUnlessConnected(); }
};
const ServiceEnd g_serviceEnd;

}  // namespace

template <>
GuardedSingletonBase::InstanceReference GuardedSingleton<Logging>::instanceReference() {
    // Hands out the address of the file-level pointer, not the instance itself.
    return InstanceReference{&g_instance};
}

namespace orbi::tools::logging {

using templates::platform::DynamicLibrary;
using templates::platform::ReadWriteLock;
using templates::platform::ReadWriteLockGuard;
using templates::platform::RecursiveMutex;
using templates::platform::RecursiveMutexGuard;
using templates::platform::SpinLockVariableGuard;

struct LoggerImpl {
    std::uint32_t id = 0;
    RecursiveMutex mutex;
    // Holds ids from os::currentThreadId and is read and changed only under mutex.
    std::set<std::uint32_t> mutedThreads;
    // Written by the dispatcher's level callback while other threads read it.
    std::atomic<std::uint32_t> threshold{defaultThreshold};
};

struct LoggingImpl {
    // Returned for every name while no dispatcher is connected, with id 0 and the default
    // threshold.
    std::unique_ptr<Logger> defaultLogger = std::make_unique<Logger>();
    // Written by the dispatcher's connect through their addresses.
    RegisterLoggerFunction registerFn = nullptr;
    LogMessageFunction logFn = nullptr;
    // Set means connected; the detach callback may clear it from any thread.
    std::atomic<const LoggingDispatcherDescriptor*> descriptor{nullptr};
    std::map<std::uint32_t, std::unique_ptr<Logger>> loggers;
    // Ending the record keeps the library loaded.
    std::unique_ptr<DynamicLibrary> dispatcherLibrary;
    ReadWriteLock loggersLock;
};

Logger::Logger() : impl_(new LoggerImpl) {}

Logger::~Logger() = default;

bool Logger::isEnabled(std::uint32_t level) const {
    // The cheap relaxed threshold test comes first, so levels that are filtered out never take the
    // mutex.
    if (level < impl_->threshold.load(std::memory_order_relaxed)) return false;
    RecursiveMutexGuard guard(&impl_->mutex);
    return impl_->mutedThreads.count(os::currentThreadId()) == 0;
}

std::int32_t Logger::log(std::uint32_t level, const char* text, std::int32_t first, std::int32_t second) {
    // Routes through the singleton, so a logger obtained earlier drops its messages once the
    // dispatcher has detached.
    return Logging::dispatch(impl_->id, level, text, first, second);
}

void Logger::setLevel(std::uint32_t threshold) {
    impl_->threshold.store(threshold, std::memory_order_relaxed);
}

bool Logger::setThreadEnabled(bool enable) {
    RecursiveMutexGuard guard(&impl_->mutex);
    const std::uint32_t self = os::currentThreadId();
    // Muting twice returns true, then false; unmuting an unmuted thread returns true.
    const bool wasEnabled = impl_->mutedThreads.count(self) == 0;
    if (enable) {
        impl_->mutedThreads.erase(self);
    } else {
        impl_->mutedThreads.insert(self);
    }
    return wasEnabled;
}

std::uint32_t Logger::id() const {
    return impl_->id;
}

std::uint32_t Logger::threshold() const {
    return impl_->threshold.load(std::memory_order_relaxed);
}

Logger* createLogger(std::uint32_t id, std::uint32_t threshold) {
    auto* logger = new Logger;
    // Writing impl_ directly relies on the friend declaration in Logger.
    logger->impl_->id = id;
    logger->impl_->threshold.store(threshold, std::memory_order_relaxed);
    return logger;
}

void deleteLogger(Logger* logger) {
    delete logger;
}

Logging::Logging() : impl_(new LoggingImpl) {}

Logging::~Logging() {
    // Loggers handed out by getLogger are destroyed here, before the dispatcher is told.
    impl_->loggers.clear();
    if (const LoggingDispatcherDescriptor* descriptor = impl_->descriptor.load()) {
        descriptor->disconnect(this);
    }
}

Logging* Logging::instance() {
    SpinLockVariableGuard guard(&g_instanceLock, &g_instanceOwner);
    if (g_instance == nullptr) {
        // Published before initialize, so a dispatcher calling back from connect finds it.
        g_instance = new Logging;
        registerGuardedSingleton(g_instance);
        g_instance->initialize();
    }
    return g_instance;
}

void Logging::initialize() {
    LoggingImpl& impl = *impl_;
    impl.dispatcherLibrary = templates::platform::openInstalledLibrary(dispatcherLibraryName, nullptr);
    // Without the library the descriptor stays null, so getLogger gives the default logger and
    // dispatch returns 0.
    if (impl.dispatcherLibrary == nullptr) return;
    auto* descriptor = static_cast<const LoggingDispatcherDescriptor*>(
        impl.dispatcherLibrary->getProcAddress(dispatcherDescriptorSymbol));
    if (descriptor == nullptr) {
        impl.dispatcherLibrary.reset();
        return;
    }
    // The dispatcher keeps our callbacks for as long as it likes: from here on this library must
    // stay in memory, even when its user unloads it.
    os::pinModuleOf(reinterpret_cast<const void*>(&onLevelChanged));
    // Stored before connect, so a detach callback made inside connect, which stores null, is not
    // overwritten afterwards.
    impl.descriptor.store(descriptor);
    descriptor->connect(this, &onDispatcherDetached, &onLevelChanged, &impl.registerFn, &impl.logFn);
}

Logger* Logging::getLogger(const char* name) {
    LoggingImpl& impl = *instance()->impl_;
    if (impl.descriptor.load() == nullptr) return impl.defaultLogger.get();
    std::uint32_t id = 0;
    std::uint32_t threshold = 0;
    // The dispatcher chooses the id, so two names with the same id share one logger; the threshold
    // is used only when that logger is new.
    impl.registerFn(name, &id, &threshold);
    // Exclusive because it may insert; looking up under the lock gives concurrent callers with the
    // same id one logger.
    ReadWriteLockGuard guard(&impl.loggersLock, ReadWriteLockGuard::Exclusive);
    auto found = impl.loggers.find(id);
    if (found != impl.loggers.end()) return found->second.get();
    std::unique_ptr<Logger> logger(createLogger(id, threshold));
    return impl.loggers.emplace(id, std::move(logger)).first->second.get();
}

std::int32_t Logging::dispatch(std::uint32_t id, std::uint32_t level, const char* text, std::int32_t first,
                               std::int32_t second) {
    LoggingImpl& impl = *instance()->impl_;
    // The descriptor, not logFn, tells whether a dispatcher is connected, because detaching clears
    // only the descriptor.
    if (impl.descriptor.load() == nullptr) return 0;
    return impl.logFn(id, level, text, first, second);
}

void Logging::endUnlessConnected() {
    SpinLockVariableGuard guard(&g_instanceLock, &g_instanceOwner);
    // While connected, the service is kept: the pinned library stays loaded and the dispatcher may
    // still call back.
    if (g_instance == nullptr || g_instance->impl_->descriptor.load() != nullptr) return;
    delete g_instance;
    g_instance = nullptr;
}

void Logging::registerGuardedSingleton(GuardedSingletonBase* singleton) {
    SpinLockVariableGuard guard(&g_singletonsLock, &g_singletonsOwner);
    if (g_singletons != nullptr) g_singletons->push_back(singleton);
}

void onDispatcherDetached() {
    Logging::instance()->impl_->descriptor.store(nullptr);
}

void onLevelChanged(std::uint32_t id, std::uint32_t threshold) {
    LoggingImpl& impl = *Logging::instance()->impl_;
    // Shared is enough, because the map is only read and setLevel is an atomic store.
    ReadWriteLockGuard guard(&impl.loggersLock, ReadWriteLockGuard::Shared);
    auto found = impl.loggers.find(id);
    if (found != impl.loggers.end()) found->second->setLevel(threshold);
}

LegacyLogFile::~LegacyLogFile() {
    close();
}

void LegacyLogFile::trace(const char*) {}

void LegacyLogFile::info(const char*) {}

void LegacyLogFile::error(const char* text) {
    if (file_ == nullptr) return;
    std::fprintf(file_, "tessoraIV::Error >> %s;\n", text);
    std::fflush(file_);
}

void LegacyLogFile::close() {
    if (file_ == nullptr) return;
    std::fflush(file_);
    // Clearing file_ makes a second close, such as the destructor's, do nothing.
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace orbi::tools::logging
