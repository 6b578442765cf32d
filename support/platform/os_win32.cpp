// Win32 backend.
#include <fcntl.h>
#include <intrin.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "support/platform/os.h"

namespace orbi::os {

// The CRITICAL_SECTION lives on the heap behind the opaque impl_ pointer, so the header needs no
// windows.h. The destructor calls DeleteCriticalSection and then frees it, so no thread may hold
// or wait on the section when the object is destroyed.
NativeCriticalSection::NativeCriticalSection() {
    auto* cs = new CRITICAL_SECTION;
    InitializeCriticalSection(cs);
    impl_ = cs;
}
NativeCriticalSection::~NativeCriticalSection() {
    auto* cs = static_cast<CRITICAL_SECTION*>(impl_);
    DeleteCriticalSection(cs);
    delete cs;
}
void NativeCriticalSection::enter() {
    EnterCriticalSection(static_cast<CRITICAL_SECTION*>(impl_));
}
// True when the section was entered, including a re-entry by the thread that already owns it. Each
// successful enter or tryEnter needs its own leave before another thread can get in.
bool NativeCriticalSection::tryEnter() {
    return TryEnterCriticalSection(static_cast<CRITICAL_SECTION*>(impl_)) != 0;
}
void NativeCriticalSection::leave() {
    LeaveCriticalSection(static_cast<CRITICAL_SECTION*>(impl_));
}

// An unnamed mutex that starts unowned. It belongs to the thread whose wait succeeded, and
// ReleaseMutex from any other thread does not release it.
NativeMutex::NativeMutex() : impl_(CreateMutexA(nullptr, FALSE, nullptr)) {}
NativeMutex::~NativeMutex() {
    CloseHandle(static_cast<HANDLE>(impl_));
}
// Blocks with no timeout, and the result of the wait is discarded.
void NativeMutex::lock() {
    WaitForSingleObject(static_cast<HANDLE>(impl_), INFINITE);
}
void NativeMutex::unlock() {
    ReleaseMutex(static_cast<HANDLE>(impl_));
}

// The second TRUE makes this a manual-reset event: once set, it stays signalled and lets every
// waiter through until reset is called.
NativeEvent::NativeEvent(bool signalled)
    : impl_(CreateEventA(nullptr, TRUE, signalled ? TRUE : FALSE, nullptr)) {}
NativeEvent::~NativeEvent() {
    CloseHandle(static_cast<HANDLE>(impl_));
}
void NativeEvent::set() {
    SetEvent(static_cast<HANDLE>(impl_));
}
void NativeEvent::reset() {
    ResetEvent(static_cast<HANDLE>(impl_));
}
void NativeEvent::wait() {
    WaitForSingleObject(static_cast<HANDLE>(impl_), INFINITE);
}

// Returns the value the word held before the call; the exchange happened only if that value equals
// comparand. The unsigned word is reinterpreted as a LONG with the same 32 bits, so values above
// 0x7FFFFFFF survive the casts unchanged. The interlocked calls are full memory barriers.
std::uint32_t interlockedCompareExchange(volatile std::uint32_t* word, std::uint32_t exchange,
                                         std::uint32_t comparand) {
    return static_cast<std::uint32_t>(InterlockedCompareExchange(
        reinterpret_cast<volatile LONG*>(word), static_cast<LONG>(exchange), static_cast<LONG>(comparand)));
}
std::uint32_t interlockedExchange(volatile std::uint32_t* word, std::uint32_t value) {
    return static_cast<std::uint32_t>(
        InterlockedExchange(reinterpret_cast<volatile LONG*>(word), static_cast<LONG>(value)));
}
// Atomic, but with no ordering against other memory accesses; ordering comes only from the
// interlocked functions above.
std::uint32_t atomicLoadRelaxed(const volatile std::uint32_t* word) {
    return __atomic_load_n(word, __ATOMIC_RELAXED);
}
void atomicStoreRelaxed(volatile std::uint32_t* word, std::uint32_t value) {
    __atomic_store_n(word, value, __ATOMIC_RELAXED);
}
// A processor hint for spin loops; it does not give up the thread's time slice.
void cpuPause() {
    YieldProcessor();
}

std::uint32_t currentThreadId() {
    return GetCurrentThreadId();
}

// Returns false, leaving *ticksPerSecond untouched, when the counter is unavailable or reports a
// zero frequency, so a caller that checks the result never divides by zero.
bool performanceFrequency(std::int64_t* ticksPerSecond) {
    LARGE_INTEGER f;
    if (!QueryPerformanceFrequency(&f) || f.QuadPart == 0) return false;
    *ticksPerSecond = f.QuadPart;
    return true;
}
// A raw tick count: only the difference between two readings means anything, and it converts to
// time through performanceFrequency.
std::int64_t performanceCounter() {
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return c.QuadPart;
}
void sleepMilliseconds(std::uint32_t milliseconds) {
    Sleep(milliseconds);
}

// Both outputs are optional. On success they are cleared. On failure errorCode gets GetLastError()
// and errorText gets the system message for that code, left empty when none can be formatted.
void* loadLibrary(const char* path, std::uint32_t* errorCode, std::string* errorText) {
    HMODULE handle = LoadLibraryA(path);
    if (handle != nullptr) {
        if (errorCode != nullptr) *errorCode = 0;
        if (errorText != nullptr) errorText->clear();
        return handle;
    }
    // Read first, before any later API call can overwrite the thread's last error.
    DWORD code = GetLastError();
    if (errorCode != nullptr) *errorCode = code;
    if (errorText != nullptr) {
        errorText->clear();
        char* buffer = nullptr;
        // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
        // into buffer, hence the pointer-to-pointer cast. The memory is released with LocalFree. n
        // is the character count without the terminator.
        DWORD n = FormatMessageA(
            FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
            nullptr, code, LANG_USER_DEFAULT, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
        if (n != 0 && buffer != nullptr) errorText->assign(buffer, n);
        if (buffer != nullptr) LocalFree(buffer);
    }
    return nullptr;
}
// A null library yields null without calling the system. The FARPROC comes back as a data pointer,
// and the caller casts it back to the function type.
void* findSymbol(void* library, const char* name) {
    if (library == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
// False for a null handle or when the system refuses. Each successful LoadLibraryA of a module
// raises its reference count, and each freeLibrary lowers it by one.
bool freeLibrary(void* library) {
    return library != nullptr && FreeLibrary(static_cast<HMODULE>(library)) != 0;
}

// Finds the module that contains the given code or data address and pins it, so it stays loaded
// until the process ends whatever FreeLibrary calls follow. The handle written to module is not
// needed afterwards.
bool pinModuleOf(const void* address) {
    HMODULE module = nullptr;
    return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                              static_cast<LPCSTR>(address), &module) != 0;
}

// Returns empty when no module contains the address or when the path does not fit:
// GetModuleFileNameA returns the full buffer size when it truncates, and the n >= sizeof buffer
// test catches that. So the longest path returned is 1023 characters.
std::string modulePathOf(const void* address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<LPCSTR>(address), &module))
        return {};
    char buffer[1024];
    DWORD n = GetModuleFileNameA(module, buffer, sizeof buffer);
    if (n == 0 || n >= sizeof buffer) return {};
    return std::string(buffer, n);
}

// _stat64 follows links, so a link reports the kind of the file it names. Missing means a null
// path or any stat failure. Regular means a plain file, and Other covers everything else, such as
// a directory or a device.
FileKind fileKind(const char* path, std::uint32_t*) {
    struct _stat64 status {};
    if (path == nullptr || ::_stat64(path, &status) != 0) return FileKind::Missing;
    return (status.st_mode & _S_IFMT) == _S_IFREG ? FileKind::Regular : FileKind::Other;
}

// Sets *target to the path that writing should go through: the path itself, or, for a reparse
// point that can be opened, the final path of what it names. The returned kind is the kind of
// *target, so a link to a missing file comes back Missing under its own name.
FileKind writeTarget(const char* path, std::string* target, std::uint32_t* permissions) {
    if (path == nullptr) return FileKind::Missing;
    *target = path;
    // A link is asked for the file it names; a link whose file is missing is written as it stands,
    // one that cannot be followed (a loop) not at all.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        // Access 0 with backup semantics opens the file only for queries and also works for
        // directories. Without FILE_FLAG_OPEN_REPARSE_POINT the open follows the link to its final
        // target.
        const HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return FileKind::Other;
        } else {
            char named[4096];
            // The call returns the name length without its terminator when the name fits, the size
            // it needs (at least sizeof named) when it does not, and 0 on failure. Only a fitting
            // length is kept; otherwise resolved is empty and the function returns Other. The
            // prefixes stripped below are 8 and 4 characters long, so "\\?\UNC\srv\share" becomes
            // "\\srv\share".
            const DWORD length = GetFinalPathNameByHandleA(file, named, sizeof named, FILE_NAME_NORMALIZED);
            CloseHandle(file);
            const std::string resolved(named, length < sizeof named ? length : 0);
            // "\\?\C:\..." is written as "C:\...", "\\?\UNC\server\..." as "\\server\...".
            if (resolved.rfind("\\\\?\\UNC\\", 0) == 0)
                *target = "\\\\" + resolved.substr(8);
            else if (resolved.rfind("\\\\?\\", 0) == 0)
                *target = resolved.substr(4);
            else if (!resolved.empty())
                *target = resolved;
            else
                return FileKind::Other;
        }
    }
    return fileKind(target->c_str(), permissions);
}

bool canOpenForWriting(const char* path) {
    if (path == nullptr) return false;
    // Shared as the C runtime's open for writing shares it; a read-only file, a file another
    // process holds without sharing its writes, or missing rights all refuse the open.
    const HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// Returns -1 unless the path is a plain disk file both before and after opening. The first check
// turns away directories and devices without opening them. The second checks the opened descriptor
// itself, which also refuses a path replaced in between, or a pipe or console handle. _O_NOINHERIT
// keeps the descriptor out of child processes, and *size is set only on success.
int openRegularDescriptor(const char* path, bool writable, std::uint64_t* size) {
    if (fileKind(path) != FileKind::Regular) return -1;
    const int fd = ::_open(path, (writable ? _O_RDWR : _O_RDONLY) | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) return -1;
    struct _stat64 status {};
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (::_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG ||
        GetFileType(handle) != FILE_TYPE_DISK) {
        ::_close(fd);
        return -1;
    }
    *size = static_cast<std::uint64_t>(status.st_size);
    return fd;
}

// Reads until size bytes have arrived, end of file is reached, or an error occurs. It returns the
// byte count, which is below size only at end of file, or -1 on error. Chunks are capped at 2^30,
// so a 3 GiB request takes three 1 GiB reads.
std::int64_t readDescriptor(int descriptor, void* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // _read takes at most INT_MAX bytes at a time.
        const std::size_t chunk = size - done < 0x40000000u ? size - done : 0x40000000u;
        const int read = ::_read(descriptor, static_cast<char*>(into) + done, static_cast<unsigned>(chunk));
        if (read < 0) return -1;
        if (read == 0) break;
        done += static_cast<std::size_t>(read);
    }
    return static_cast<std::int64_t>(done);
}

bool closeDescriptor(int descriptor) {
    return ::_close(descriptor) == 0;
}

// Seeks to offset, then writes every byte in chunks of at most 2^30. A zero or negative _write
// result ends with false, and bytes already written stay in the file. The call moves the
// descriptor's shared file position.
bool writeDescriptorAt(int descriptor, std::uint64_t offset, const void* data, std::size_t size) {
    if (::_lseeki64(descriptor, static_cast<__int64>(offset), SEEK_SET) < 0) return false;
    std::size_t done = 0;
    while (done < size) {
        // _write takes at most INT_MAX bytes at a time.
        const std::size_t chunk = size - done < 0x40000000u ? size - done : 0x40000000u;
        const int written =
            ::_write(descriptor, static_cast<const char*>(data) + done, static_cast<unsigned>(chunk));
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Extends the file with zero bytes or truncates it to size; the file position is not moved.
bool resizeDescriptor(int descriptor, std::uint64_t size) {
    return ::_chsize_s(descriptor, static_cast<__int64>(size)) == 0;
}

// On success the FILE owns the descriptor, so fclose closes both. On failure the descriptor is
// closed here, though *size may already have been set.
std::FILE* openRegularFile(const char* path, bool writable, std::uint64_t* size) {
    const int fd = openRegularDescriptor(path, writable, size);
    if (fd < 0) return nullptr;
    std::FILE* file = ::_fdopen(fd, writable ? "r+b" : "rb");
    if (file == nullptr) ::_close(fd);
    return file;
}

// _O_EXCL creates the file only if it does not already exist; otherwise the result is null.
std::FILE* createNewFile(const char* path, const std::uint32_t*) {
    if (path == nullptr) return nullptr;
    const int fd = ::_open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = ::_fdopen(fd, "wb");
    // The file was just created empty, so it is removed again; otherwise a retry would fail on
    // _O_EXCL.
    if (file == nullptr) {
        ::_close(fd);
        DeleteFileA(path);
    }
    return file;
}

// Overwrites any existing file at to. Without MOVEFILE_COPY_ALLOWED the move fails across volumes.
bool replaceFile(const char* from, const char* to) {
    return from != nullptr && to != nullptr && MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

char pathSeparator() {
    return '\\';
}
bool isPathSeparator(char c) {
    return c == '\\';
}
// Keeps everything up to and including the last '\\' or '/'. With no separator, a drive prefix is
// kept, and otherwise the result is empty. For example, "C:\\a\\b.txt" gives "C:\\a\\", "C:b.txt"
// gives "C:", and "b.txt" gives "".
std::string folderOfFile(const std::string& path) {
    std::size_t cut = path.size();
    while (cut > 0 && path[cut - 1] != '\\' && path[cut - 1] != '/') --cut;
    if (cut == 0 && path.size() >= 2 && path[1] == ':') cut = 2;
    return path.substr(0, cut);
}
const char* libraryExtension() {
    return ".dll";
}

std::optional<std::string> getEnv(const char* name) {
    // GetEnvironmentVariableA sees what SetEnvironmentVariableA set; the C runtime's copy may not.
    // A result of 0 is also an empty value, and success leaves the thread's last error as it was.
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableA(name, nullptr, 0);
    // Another thread may change the variable between the calls; a result of n or more is the
    // size now needed, and the buffer then holds nothing usable.
    for (;;) {
        if (n == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        // The size query counts the terminator, so a buffer of n holds the value. On success got
        // is the length without the terminator and is therefore below n; for the value "abc", n is
        // 4 and got is 3.
        std::vector<char> buffer(n);
        SetLastError(ERROR_SUCCESS);
        DWORD got = GetEnvironmentVariableA(name, buffer.data(), n);
        if (got < n) {
            if (got == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string(buffer.data(), got);
        }
        n = got;
    }
}
void setEnv(const char* name, const char* value) {
    SetEnvironmentVariableA(name, value);
}
// A null value removes the variable; neither setter reports failure.
void unsetEnv(const char* name) {
    SetEnvironmentVariableA(name, nullptr);
}

}  // namespace orbi::os
