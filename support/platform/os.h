// The operating-system services the rest of the code may use. Nothing outside
// support/platform/ includes an operating-system header; everything goes through here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "support/platform/double_precision.h"

namespace orbi::os {

// Recursive at the OS level, like a Win32 critical section.
class NativeCriticalSection {
public:
    NativeCriticalSection();
    ~NativeCriticalSection();
    NativeCriticalSection(const NativeCriticalSection&) = delete;
    NativeCriticalSection& operator=(const NativeCriticalSection&) = delete;
    void enter();
    bool tryEnter();
    void leave();

private:
    void* impl_;
};

// Recursive mutex, like an unnamed Win32 mutex.
class NativeMutex {
public:
    NativeMutex();
    ~NativeMutex();
    NativeMutex(const NativeMutex&) = delete;
    NativeMutex& operator=(const NativeMutex&) = delete;
    void lock();
    void unlock();

private:
    void* impl_;
};

// Manual-reset event, created signalled or not.
class NativeEvent {
public:
    explicit NativeEvent(bool signalled);
    ~NativeEvent();
    NativeEvent(const NativeEvent&) = delete;
    NativeEvent& operator=(const NativeEvent&) = delete;
    void set();
    void reset();
    void wait();

private:
    void* impl_;
};

// Interlocked operations on a shared 32-bit word; both return the previous value.
std::uint32_t interlockedCompareExchange(volatile std::uint32_t* word, std::uint32_t exchange,
                                         std::uint32_t comparand);
std::uint32_t interlockedExchange(volatile std::uint32_t* word, std::uint32_t value);
// Plain reads and writes of a word other threads change at the same time; no ordering.
std::uint32_t atomicLoadRelaxed(const volatile std::uint32_t* word);
void atomicStoreRelaxed(volatile std::uint32_t* word, std::uint32_t value);
void cpuPause();

std::uint32_t currentThreadId();

// Performance counter; false when the system has none.
bool performanceFrequency(std::int64_t* ticksPerSecond);
std::int64_t performanceCounter();
void sleepMilliseconds(std::uint32_t milliseconds);

// Dynamic libraries. loadLibrary returns null on failure and fills the system's error code
// and text (the text may be empty when the system has none).
void* loadLibrary(const char* path, std::uint32_t* errorCode, std::string* errorText);
void* findSymbol(void* library, const char* name);
bool freeLibrary(void* library);

// Keeps the module that contains the address loaded until the process ends, whoever unloads it;
// false when it cannot be done.
bool pinModuleOf(const void* address);
// Full path of the loaded module that contains the address; empty when it cannot be told.
// On Windows this raises the module's reference count, which nothing lowers again.
std::string modulePathOf(const void* address);

// Files. A regular file holds bytes on a disk: no folder, device, pipe or socket. Links are
// followed.
enum class FileKind { Missing, Regular, Other };
// permissions, when given, receives the permission bits of a regular file on POSIX systems.
FileKind fileKind(const char* path, std::uint32_t* permissions = nullptr);
// The file that writing to path reaches: path itself, or for a symbolic link the file it finally
// names (which need not exist), in *target; its kind and permissions as fileKind gives them. Other
// also for a link that an open cannot follow to its end, such as a loop.
FileKind writeTarget(const char* path, std::string* target, std::uint32_t* permissions);
// True when this process may open the existing file at path for writing, as the open itself would
// answer; the file is left as it was.
bool canOpenForWriting(const char* path);
// An existing regular file opened in binary mode for reading, or for reading and writing when
// writable, as a descriptor; *size receives its length. -1 for anything else; opening never waits
// on a pipe or a device.
int openRegularDescriptor(const char* path, bool writable, std::uint64_t* size);
// Up to size bytes read from the descriptor into into, fewer only at its end; -1 on an error.
std::int64_t readDescriptor(int descriptor, void* into, std::size_t size);
// False when the system reports an error, such as a write that did not reach the disk.
bool closeDescriptor(int descriptor);
// Writes size bytes at offset of a descriptor opened for writing; false unless all were written.
bool writeDescriptorAt(int descriptor, std::uint64_t offset, const void* data, std::size_t size);
// Makes the file of a descriptor opened for writing size bytes long.
bool resizeDescriptor(int descriptor, std::uint64_t size);
// The same file as a stream: "rb", or "r+b" when writable.
std::FILE* openRegularFile(const char* path, bool writable, std::uint64_t* size);
// A file created under a name not yet taken, opened in binary mode for writing; on POSIX systems
// with the given permission bits when they are given. Null when the name is taken or the file
// cannot be created.
std::FILE* createNewFile(const char* path, const std::uint32_t* permissions);
// Puts the file from in the place of the file to, replacing it in one step.
bool replaceFile(const char* from, const char* to);

// Paths: the separator the platform writes, and whether a character separates components.
char pathSeparator();
bool isPathSeparator(char c);
// The path up to and including its last separator; empty when it has none.
inline std::string directoryOf(const std::string& path) {
    std::size_t cut = path.size();
    while (cut > 0 && !isPathSeparator(path[cut - 1])) --cut;
    return path.substr(0, cut);
}
// The folder of a file as the system reads its name: the path up to and including its last
// separator (on Windows also "/", or the "X:" of a drive); empty for a file of the working folder.
std::string folderOfFile(const std::string& path);
// ".dll" on Windows, ".so" elsewhere.
const char* libraryExtension();

std::optional<std::string> getEnv(const char* name);
void setEnv(const char* name, const char* value);
void unsetEnv(const char* name);

}  // namespace orbi::os
