// The simulated applet runtime: an applet image is a design description (sim/README.md); a
// runtime handle holds its parsed design. Handles are checked against the set of open ones, so a
// stale or foreign handle is answered like an unknown one and never dereferenced.
#include "sim/morvik/morvik.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>

#include "sim/morvik/design.h"
#include "sim/morvik/morvik_sim.h"
#include "support/platform/os.h"

namespace {

// A handle is a pointer to one Runtime. text keeps the description as opened, for
// morvik_sim_designText. events holds one DesignEventRecord per design event, and each record's
// name points into design.events, so both must stay unchanged while the handle is open.
struct Runtime {
    std::string text;
    morvik::Design design;
    std::vector<DesignEventRecord> events;
};

// One mutex guards the open-handle set, the last error and the last-open record. It is a
// function-local static, so it is built on first use whatever order statics are initialized in.
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::set<Runtime*>& openHandles() {
    static std::set<Runtime*> handles;
    return handles;
}
std::string& lastError() {
    static std::string error;
    return error;
}
// The arguments of the most recent open call, as morvik_sim_lastOpen reports them. ordinal is 143
// for an image, 37 for a HAP file and 0 before any open.
struct LastOpen {
    std::int32_t ordinal = 0;
    std::int32_t appletId = 0;
    std::int32_t one = 0;
    std::string name;
};
LastOpen& lastOpen() {
    static LastOpen last;
    return last;
}

// Called with the lock held.
Runtime* find(void* handle) {
    auto* runtime = static_cast<Runtime*>(handle);
    // The pointer is only compared against the set, never read, until it is found there; a freed
    // or foreign pointer is simply not found.
    return openHandles().count(runtime) ? runtime : nullptr;
}

void* open(std::string text) {
    std::string error;
    // Parsing happens before the lock is taken, so a large description does not hold up calls on
    // other handles.
    std::optional<morvik::Design> design = morvik::parseDesign(text.data(), text.size(), &error);
    std::lock_guard<std::mutex> guard(lock());
    // error is copied only on failure, so a successful open leaves the previous message in
    // lastError.
    if (!design) {
        lastError() = error;
        return nullptr;
    }
    auto runtime = std::make_unique<Runtime>();
    runtime->text = std::move(text);
    runtime->design = std::move(*design);
    // Event records are built only after the design has been moved into the runtime, so their name
    // pointers refer to the runtime's own strings rather than to the local design. index counts
    // from 0 in design order.
    std::uint32_t index = 0;
    for (const morvik::EventRecord& e : runtime->design.events) {
        runtime->events.push_back(DesignEventRecord{index++, e.name.c_str(), 0, e.type});
    }
    // Filed while still owned here, so that a failing insertion frees it.
    openHandles().insert(runtime.get());
    // Ownership passes to the caller; only morvik_release deletes the Runtime, after taking it out
    // of the set.
    return runtime.release();
}

enum class FileRead { NotFound, TooLarge, Read };

// NotFound covers both a file that cannot be opened and any failure to find its size or to read it
// all. The size is checked against kMaxDescriptionBytes before anything is allocated, so a 20 MiB
// file gives TooLarge without being read.
FileRead readFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileRead::NotFound;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return FileRead::NotFound;
    }
    if (static_cast<std::uint64_t>(size) > morvik::kMaxDescriptionBytes) {
        return FileRead::TooLarge;
    }
    in.seekg(0, std::ios::beg);
    // The string is sized first and read into in place, so it holds exactly the file's bytes, zero
    // bytes included.
    text->assign(static_cast<std::size_t>(size), '\0');
    in.read(text->data(), size);
    return in ? FileRead::Read : FileRead::NotFound;
}

// The directory of the module that holds morvik_openHapFile, with name appended directly. An empty
// string comes back when that directory is empty, and the caller takes that as no second place to
// look.
std::string besideThisLibrary(const std::string& name) {
    const std::string directory =
        orbi::os::directoryOf(orbi::os::modulePathOf(reinterpret_cast<const void*>(&morvik_openHapFile)));
    return directory.empty() ? std::string() : directory + name;
}

// Copies as much of the text as fits, always terminated.
void copyText(char* out, std::size_t size, const std::string& text) {
    // size must be at least 1, and both callers check size > 0 first. Example: text "abc" with
    // size 3 copies "ab" and then the terminator.
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

void setError(const std::string& error) {
    std::lock_guard<std::mutex> guard(lock());
    lastError() = error;
}

// Runs body and turns any exception into fallback, so no C++ exception crosses the extern "C"
// boundary. Running out of memory also records kOutOfMemory, and a failure while recording it is
// swallowed too.
template <typename T, typename F>
T guarded(T fallback, F&& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        try {
            setError(morvik::kOutOfMemory);
        } catch (...) {
        }
        return fallback;
    } catch (...) {
        return fallback;
    }
}

}  // namespace

extern "C" {

void* morvik_openImage(const void* image, std::uint32_t size, std::int32_t one) {
    return guarded<void*>(nullptr, [&]() -> void* {
        {
            std::lock_guard<std::mutex> guard(lock());
            // The call is recorded before any check, so even a rejected call shows up in
            // morvik_sim_lastOpen.
            lastOpen() = LastOpen{143, 0, one, std::string()};
        }
        if (image == nullptr) {
            setError("no image");
            return nullptr;
        }
        // size is a 32-bit count and can exceed the 16 MiB limit; it is checked before any bytes
        // are copied.
        if (size > morvik::kMaxDescriptionBytes) {
            setError(morvik::kDescriptionTooLarge);
            return nullptr;
        }
        // The image is copied into a string, so the caller's buffer is not kept past this call.
        return open(std::string(static_cast<const char*>(image), size));
    });
}

void* morvik_openHapFile(const char* hapFileName, std::int32_t appletId, std::int32_t one) {
    return guarded<void*>(nullptr, [&]() -> void* {
        // A null name becomes empty and is refused below with "no HAP file name".
        const std::string name = hapFileName ? hapFileName : "";
        {
            std::lock_guard<std::mutex> guard(lock());
            lastOpen() = LastOpen{37, appletId, one, name};
        }
        if (name.empty()) {
            setError("no HAP file name");
            return nullptr;
        }
        std::string text;
        FileRead read = readFile(name, &text);
        // The second place is tried only when the first read found nothing and the name has no
        // directory part. A name with a directory, or a file that is too large, is not looked for
        // elsewhere.
        if (read == FileRead::NotFound && orbi::os::directoryOf(name).empty()) {
            const std::string beside = besideThisLibrary(name);
            if (!beside.empty()) {
                read = readFile(beside, &text);
            }
        }
        if (read == FileRead::NotFound) {
            setError("HAP file not found: " + name);
            return nullptr;
        }
        if (read == FileRead::TooLarge) {
            setError(morvik::kDescriptionTooLarge);
            return nullptr;
        }
        return open(std::move(text));
    });
}

std::int32_t morvik_release(void* handle) {
    // runtime is declared outside the locked block, so the Runtime is deleted after the lock is
    // released. It has already left the set by then, so no other call can find it while it is
    // freed. Register names and event records handed out for it go with it.
    std::unique_ptr<Runtime> runtime;
    {
        std::lock_guard<std::mutex> guard(lock());
        runtime.reset(find(handle));
        if (!runtime) {
            return -1;
        }
        openHandles().erase(runtime.get());
    }
    return 0;
}

std::int32_t morvik_registerCount(void* handle) {
    std::lock_guard<std::mutex> guard(lock());
    const Runtime* runtime = find(handle);
    return runtime ? static_cast<std::int32_t>(runtime->design.registers.size()) : 0;
}

// indexFrom1 of 1 gives registers[0]; 0, negatives and anything past the count give null. The
// returned string lives in the design and stays valid until the handle is released.
const char* morvik_registerName(void* handle, std::int32_t indexFrom1) {
    std::lock_guard<std::mutex> guard(lock());
    const Runtime* runtime = find(handle);
    if (!runtime || indexFrom1 < 1 ||
        static_cast<std::size_t>(indexFrom1) > runtime->design.registers.size()) {
        return nullptr;
    }
    return runtime->design.registers[static_cast<std::size_t>(indexFrom1) - 1].name.c_str();
}

namespace {
// A linear search for the first register with this id. A null runtime gives null, so callers pass
// find's result straight in.
const morvik::RegisterRecord* registerById(const Runtime* runtime, std::int32_t id) {
    if (!runtime) {
        return nullptr;
    }
    for (const morvik::RegisterRecord& r : runtime->design.registers) {
        if (r.id == id) {
            return &r;
        }
    }
    return nullptr;
}
}  // namespace

std::int32_t morvik_registerId(void* handle, const char* name) {
    std::lock_guard<std::mutex> guard(lock());
    const Runtime* runtime = find(handle);
    if (!runtime || name == nullptr) {
        return -1;
    }
    // Names are compared exactly; when two registers share a name, the first in design order wins.
    for (const morvik::RegisterRecord& r : runtime->design.registers) {
        if (r.name == name) {
            return r.id;
        }
    }
    return -1;
}

std::int32_t morvik_registerWidth(void* handle, std::int32_t registerId) {
    std::lock_guard<std::mutex> guard(lock());
    const morvik::RegisterRecord* r = registerById(find(handle), registerId);
    return r ? r->bits : 0;
}

std::int32_t morvik_registerWritable(void* handle, std::int32_t registerId) {
    std::lock_guard<std::mutex> guard(lock());
    const morvik::RegisterRecord* r = registerById(find(handle), registerId);
    // Unknown ids and handles that are not open both give 0, the same answer as a read-only
    // register.
    return r && r->writable ? 1 : 0;
}

const DesignEventRecord* morvik_eventByIndex(void* handle, std::int32_t indexFrom0) {
    std::lock_guard<std::mutex> guard(lock());
    const Runtime* runtime = find(handle);
    // The returned pointer points into runtime->events and is valid until the handle is released.
    if (!runtime || indexFrom0 < 0 || static_cast<std::size_t>(indexFrom0) >= runtime->events.size()) {
        return nullptr;
    }
    return &runtime->events[static_cast<std::size_t>(indexFrom0)];
}

std::uint32_t morvik_sim_lastError(char* buffer, std::uint32_t size) {
    std::lock_guard<std::mutex> guard(lock());
    const std::string& error = lastError();
    // A null buffer or a size of 0 only returns the length, so a caller can size a buffer first,
    // as morvik::sim::lastError does with length + 1.
    if (buffer != nullptr && size > 0) {
        copyText(buffer, size, error);
    }
    // The full message length is returned even when the copy was shortened.
    return static_cast<std::uint32_t>(error.size());
}

std::int32_t morvik_sim_openHandleCount(void) {
    std::lock_guard<std::mutex> guard(lock());
    return static_cast<std::int32_t>(openHandles().size());
}

std::int32_t morvik_sim_isOpen(void* handle) {
    std::lock_guard<std::mutex> guard(lock());
    return find(handle) ? 1 : 0;
}

std::int32_t morvik_sim_designText(void* handle, const char** text, std::uint32_t* size) {
    std::lock_guard<std::mutex> guard(lock());
    const Runtime* runtime = find(handle);
    if (!runtime) {
        return -1;
    }
    // Either out pointer may be null. The text is not zero-terminated and lives as long as the
    // handle.
    if (text) {
        *text = runtime->text.data();
    }
    if (size) {
        *size = static_cast<std::uint32_t>(runtime->text.size());
    }
    return 0;
}

void morvik_sim_lastOpen(std::int32_t* ordinal, std::int32_t* appletId, std::int32_t* one, char* name,
                         std::uint32_t size) {
    std::lock_guard<std::mutex> guard(lock());
    const LastOpen& last = lastOpen();
    if (ordinal) {
        *ordinal = last.ordinal;
    }
    if (appletId) {
        *appletId = last.appletId;
    }
    if (one) {
        *one = last.one;
    }
    // The name is shortened to fit and terminated; it is empty after an image open.
    if (name && size > 0) {
        copyText(name, size, last.name);
    }
}

}  // extern "C"
