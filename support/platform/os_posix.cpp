// POSIX backend: the standard library and dlopen/dladdr.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/platform/os.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace orbi::os {

NativeCriticalSection::NativeCriticalSection() : impl_(new std::recursive_mutex) {}
NativeCriticalSection::~NativeCriticalSection() {
    delete static_cast<std::recursive_mutex*>(impl_);
}
void NativeCriticalSection::enter() {
    static_cast<std::recursive_mutex*>(impl_)->lock();
}
bool NativeCriticalSection::tryEnter() {
    return static_cast<std::recursive_mutex*>(impl_)->try_lock();
}
void NativeCriticalSection::leave() {
    static_cast<std::recursive_mutex*>(impl_)->unlock();
}

NativeMutex::NativeMutex() : impl_(new std::recursive_mutex) {}
NativeMutex::~NativeMutex() {
    delete static_cast<std::recursive_mutex*>(impl_);
}
void NativeMutex::lock() {
    static_cast<std::recursive_mutex*>(impl_)->lock();
}
void NativeMutex::unlock() {
    static_cast<std::recursive_mutex*>(impl_)->unlock();
}

namespace {
struct EventState {
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled;
};
}  // namespace

NativeEvent::NativeEvent(bool signalled) : impl_(new EventState{{}, {}, signalled}) {}
NativeEvent::~NativeEvent() {
    delete static_cast<EventState*>(impl_);
}
void NativeEvent::set() {
    auto* e = static_cast<EventState*>(impl_);
    {
        std::lock_guard<std::mutex> lock(e->mutex);
        e->signalled = true;
    }
    e->changed.notify_all();
}
void NativeEvent::reset() {
    auto* e = static_cast<EventState*>(impl_);
    std::lock_guard<std::mutex> lock(e->mutex);
    e->signalled = false;
}
void NativeEvent::wait() {
    auto* e = static_cast<EventState*>(impl_);
    std::unique_lock<std::mutex> lock(e->mutex);
    e->changed.wait(lock, [e] { return e->signalled; });
}

// Full barriers like the Win32 interlocked calls; written as sequentially consistent atomics so
// that the exchange which frees a spin lock is a release the thread checkers see.
std::uint32_t interlockedCompareExchange(volatile std::uint32_t* word, std::uint32_t exchange,
                                         std::uint32_t comparand) {
    __atomic_compare_exchange_n(word, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}
std::uint32_t interlockedExchange(volatile std::uint32_t* word, std::uint32_t value) {
    return __atomic_exchange_n(word, value, __ATOMIC_SEQ_CST);
}
std::uint32_t atomicLoadRelaxed(const volatile std::uint32_t* word) {
    return __atomic_load_n(word, __ATOMIC_RELAXED);
}
void atomicStoreRelaxed(volatile std::uint32_t* word, std::uint32_t value) {
    __atomic_store_n(word, value, __ATOMIC_RELAXED);
}
void cpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    sched_yield();
#endif
}

std::uint32_t currentThreadId() {
    return static_cast<std::uint32_t>(::syscall(SYS_gettid));
}

bool performanceFrequency(std::int64_t* ticksPerSecond) {
    *ticksPerSecond = 1000000000;
    return true;
}
std::int64_t performanceCounter() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
void sleepMilliseconds(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void* loadLibrary(const char* path, std::uint32_t* errorCode, std::string* errorText) {
    ::dlerror();
    void* handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* text = ::dlerror();
        if (errorCode != nullptr) *errorCode = 126;  // the module could not be found or loaded
        if (errorText != nullptr) *errorText = text != nullptr ? text : "";
    } else {
        if (errorCode != nullptr) *errorCode = 0;
        if (errorText != nullptr) errorText->clear();
    }
    return handle;
}
void* findSymbol(void* library, const char* name) {
    if (library == nullptr) return nullptr;
    return ::dlsym(library, name);
}
bool freeLibrary(void* library) {
    return library != nullptr && ::dlclose(library) == 0;
}

bool pinModuleOf(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return false;
    // Marks the loaded module as never to be unloaded; the reference taken here is given back,
    // the mark stays.
    void* handle = ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    if (handle == nullptr) return false;
    ::dlclose(handle);
    return true;
}

std::string modulePathOf(const void* address) {
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    return info.dli_fname;
}

FileKind fileKind(const char* path, std::uint32_t* permissions) {
    struct stat status {};
    if (path == nullptr || ::stat(path, &status) != 0) return FileKind::Missing;
    if (!S_ISREG(status.st_mode)) return FileKind::Other;
    if (permissions != nullptr) *permissions = static_cast<std::uint32_t>(status.st_mode & 07777);
    return FileKind::Regular;
}

FileKind writeTarget(const char* path, std::string* target, std::uint32_t* permissions) {
    if (path == nullptr) return FileKind::Missing;
    *target = path;
    // Links are followed one by one, so that the last one may name a file not yet made; a chain too
    // long to be anything but a loop is not written at all, as an open fails there.
    constexpr int kMaxLinks = 40;
    struct stat status {};
    for (int link = 0;; ++link) {
        if (::lstat(target->c_str(), &status) != 0) return FileKind::Missing;
        if (!S_ISLNK(status.st_mode)) break;
        char named[4096];
        const ssize_t length = ::readlink(target->c_str(), named, sizeof named);
        if (link == kMaxLinks || length <= 0 || static_cast<std::size_t>(length) >= sizeof named) {
            *target = path;
            return FileKind::Other;
        }
        if (named[0] == '/')
            target->assign(named, static_cast<std::size_t>(length));
        else
            *target = directoryOf(*target).append(named, static_cast<std::size_t>(length));
    }
    if (!S_ISREG(status.st_mode)) return FileKind::Other;
    if (permissions != nullptr) *permissions = static_cast<std::uint32_t>(status.st_mode & 07777);
    return FileKind::Regular;
}

bool canOpenForWriting(const char* path) {
    if (path == nullptr) return false;
    // The open itself answers, so that whatever binds it binds the answer: permissions, access
    // lists, a read-only mount, an immutable file. Nothing is truncated.
    const int fd = ::open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

int openRegularDescriptor(const char* path, bool writable, std::uint64_t* size) {
    if (path == nullptr) return -1;
    // Not blocking, so that a pipe or a device cannot hold the caller; what was opened is asked
    // what it is before anything is read or written. The flag stays: it has no effect on the
    // regular file that is kept.
    const int fd = ::open(path, (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    *size = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

std::int64_t readDescriptor(int descriptor, void* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t read = ::read(descriptor, static_cast<char*>(into) + done, size - done);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return -1;
        if (read == 0) break;
        done += static_cast<std::size_t>(read);
    }
    return static_cast<std::int64_t>(done);
}

bool closeDescriptor(int descriptor) {
    // The descriptor is released whatever close answers; it is never closed twice.
    return ::close(descriptor) == 0;
}

bool writeDescriptorAt(int descriptor, std::uint64_t offset, const void* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::pwrite(descriptor, static_cast<const char*>(data) + done, size - done,
                                         static_cast<off_t>(offset + done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool resizeDescriptor(int descriptor, std::uint64_t size) {
    int result = 0;
    do {
        result = ::ftruncate(descriptor, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

std::FILE* openRegularFile(const char* path, bool writable, std::uint64_t* size) {
    const int fd = openRegularDescriptor(path, writable, size);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, writable ? "r+b" : "rb");
    if (file == nullptr) ::close(fd);
    return file;
}

std::FILE* createNewFile(const char* path, const std::uint32_t* permissions) {
    if (path == nullptr) return nullptr;
    // "x" creates the file or fails when the name is taken, "e" keeps it from child processes;
    // opened by the stream itself, so that no descriptor has to be asked for its flags.
    std::FILE* file = std::fopen(path, "wbxe");
    // A replaced file's permissions carry over; failing that, the new file keeps the default.
    if (file != nullptr && permissions != nullptr) (void)::fchmod(::fileno(file), *permissions);
    return file;
}

bool replaceFile(const char* from, const char* to) {
    return from != nullptr && to != nullptr && std::rename(from, to) == 0;
}

char pathSeparator() {
    return '/';
}
bool isPathSeparator(char c) {
    return c == '/';
}
std::string folderOfFile(const std::string& path) {
    return directoryOf(path);
}
const char* libraryExtension() {
    return ".so";
}

std::optional<std::string> getEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}
void setEnv(const char* name, const char* value) {
    ::setenv(name, value, 1);
}
void unsetEnv(const char* name) {
    ::unsetenv(name);
}

}  // namespace orbi::os
