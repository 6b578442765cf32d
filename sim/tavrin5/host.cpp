/*
 * Loads an applet library by path, binds its exports into function pointers and wraps the calls a
 * board makes through them. The ORBI_HOST_EXPORTS list names every export once and expands into
 * the name list, the binding in AppletLibrary::open and the missing-export check, which keeps the
 * three in step with AppletExports. Each Board holds a shared_ptr to its library, so the module
 * stays loaded while any board can still call into it, and it passes its own BoardRecord to every
 * export. The typed get and set turn the C++ type into a value-type code, and the conveniences
 * turn a nonzero result code into an AccessError.
 */
#include "sim/tavrin5/host.h"

#include <cstring>
#include <type_traits>

#include "support/platform/os.h"

namespace tavrin5::host {

namespace {

template <typename T>
void bindOne(void* module, const char* name, T& slot) {
    // The symbol address is cast to the slot's function-pointer type; missingExports later reports
    // every slot left null.
    slot = reinterpret_cast<T>(orbi::os::findSymbol(module, name));
}

// The export names in byte order, each binding into the AppletExports member of its name.
// clang-format off
#define ORBI_HOST_EXPORTS(X)                                                                       \
    X(Fg_AcquireEx) X(Fg_AllocShading) X(Fg_FreeGrabber) X(Fg_FreeShading)                         \
    X(Fg_freeParameterStringWithType) X(Fg_getAppletId) X(Fg_getEventMask) X(Fg_getEventName)      \
    X(Fg_getLastErrorNumber) X(Fg_getLastPicNumberBlockingEx) X(Fg_getLastPicNumberEx)             \
    X(Fg_getNrOfParameter) X(Fg_getParameterId) X(Fg_getParameterIdByName) X(Fg_getParameterInfo)  \
    X(Fg_getParameterInfoXML) X(Fg_getParameterName) X(Fg_getParameterWithType) X(Fg_getStatusEx)  \
    X(Fg_loadConfig) X(Fg_saveConfig) X(Fg_setParameterWithType) X(Fg_stopAcquireEx) X(Info)       \
    X(Shad_FreeAccess) X(Shad_GetAccess) X(Shad_GetMaxLine) X(Shad_SetFixedPatternNoiseLine)       \
    X(Shad_SetMultValueLine) X(Shad_SetSubValueLine) X(Shad_WriteActLine) X(Std_entry)
// clang-format on

// The value-type code that the typed get and set pass for a value of C++ type T.
template <typename T>
constexpr std::int32_t valueTypeOf() {
    // Decided at compile time; any T other than the five listed fails to compile through the
    // static_assert.
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return VALUE_TYPE_INT32;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return VALUE_TYPE_UINT32;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return VALUE_TYPE_INT64;
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return VALUE_TYPE_UINT64;
    } else {
        static_assert(std::is_same_v<T, double>, "no value type for this C++ type");
        return VALUE_TYPE_DOUBLE;
    }
}

}  // namespace

// The names come from stringizing the same list, so their order matches the list and the binding.
const std::vector<std::string>& appletExportNames() {
    static const std::vector<std::string> names = {
#define ORBI_HOST_NAME(name) #name,
        ORBI_HOST_EXPORTS(ORBI_HOST_NAME)
#undef ORBI_HOST_NAME
    };
    return names;
}

std::string libraryBeside(const std::string& name) {
    // The directory is that of the module containing this function, so it finds a library beside
    // whichever binary this code is linked into.
    return orbi::os::directoryOf(orbi::os::modulePathOf(reinterpret_cast<const void*>(&libraryBeside))) +
           name + orbi::os::libraryExtension();
}

std::shared_ptr<AppletLibrary> AppletLibrary::open(const std::string& path, std::string* error) {
    std::uint32_t code = 0;
    std::string text;
    void* module = orbi::os::loadLibrary(path.c_str(), &code, &text);
    // On failure the message carries the path, the platform's error code and its text.
    if (module == nullptr) {
        if (error) {
            *error = "cannot load '" + path + "' (" + std::to_string(code) + "): " + text;
        }
        return nullptr;
    }
    // Plain new is used because the constructor is private.
    std::shared_ptr<AppletLibrary> library(new AppletLibrary());
    library->module_ = module;
    library->path_ = path;
#define ORBI_HOST_BIND(name) bindOne(module, #name, library->exports_.name);
    ORBI_HOST_EXPORTS(ORBI_HOST_BIND)
#undef ORBI_HOST_BIND
    return library;
}

// Runs when the last shared_ptr goes, which is after every Board built on this library is
// destroyed.
AppletLibrary::~AppletLibrary() {
    if (module_ != nullptr) {
        orbi::os::freeLibrary(module_);
    }
}

std::vector<std::string> AppletLibrary::missingExports() const {
    std::vector<std::string> missing;
#define ORBI_HOST_MISSING(name)     \
    if (exports_.name == nullptr) { \
        missing.push_back(#name);   \
    }
    ORBI_HOST_EXPORTS(ORBI_HOST_MISSING)
#undef ORBI_HOST_MISSING
    return missing;
}

Board::Board(std::shared_ptr<AppletLibrary> library, std::uint32_t boardIndex)
    : library_(std::move(library)) {
    record_.boardIndex = boardIndex;
}

std::unique_ptr<Board> Board::open(const std::shared_ptr<AppletLibrary>& library, std::uint32_t boardIndex,
                                   std::int32_t flags, std::int32_t* error) {
    // The code stays -1 when there is no library or no Std_entry; it is set to 0 before the call
    // so it reads 0 unless Std_entry writes another value.
    std::int32_t code = -1;
    if (library && library->exports().Std_entry) {
        std::unique_ptr<Board> board(new Board(library, boardIndex));
        code = 0;
        board->record_.wrapper =
            library->exports().Std_entry(static_cast<std::int32_t>(boardIndex), &code, flags);
        // When Std_entry returns null the board is destroyed with open_ still false, so its
        // destructor does not call Fg_FreeGrabber.
        if (board->record_.wrapper != nullptr) {
            board->open_ = true;
            if (error) {
                *error = code;
            }
            return board;
        }
    }
    if (error) {
        *error = code;
    }
    return nullptr;
}

std::unique_ptr<Board> Board::open(const std::string& libraryPath, std::uint32_t boardIndex,
                                   std::int32_t flags, std::int32_t* error) {
    std::shared_ptr<AppletLibrary> library = AppletLibrary::open(libraryPath);
    // A load failure gives -1 only; the load reason is not passed on here.
    if (!library) {
        if (error) {
            *error = -1;
        }
        return nullptr;
    }
    return open(library, boardIndex, flags, error);
}

Board::~Board() {
    if (open_) {
        close();
    }
}

std::int32_t Board::close() {
    // open_ is cleared before the call, so the destructor never frees the board a second time,
    // even when Fg_FreeGrabber is missing and -1 is returned.
    open_ = false;
    return fn().Fg_FreeGrabber ? fn().Fg_FreeGrabber(&record_) : -1;
}

std::int32_t Board::id(const ParameterRef& parameter) {
    // An empty name selects the numeric id. A name is looked up again on every use, and whatever
    // id the applet returns, even for an unknown name, is passed on.
    if (parameter.name.empty()) {
        return parameter.id;
    }
    return fn().Fg_getParameterIdByName(&record_, parameter.name.c_str());
}

std::int32_t Board::lastError() {
    return fn().Fg_getLastErrorNumber(&record_);
}

std::int32_t Board::getRaw(const ParameterRef& parameter, void* value, std::int32_t valueType,
                           std::uint32_t dmaIndex) {
    return fn().Fg_getParameterWithType(&record_, id(parameter), value, dmaIndex, valueType);
}

std::int32_t Board::setRaw(const ParameterRef& parameter, const void* value, std::int32_t valueType,
                           std::uint32_t dmaIndex) {
    return fn().Fg_setParameterWithType(&record_, id(parameter), value, dmaIndex, valueType);
}

template <typename T>
std::int32_t Board::get(const ParameterRef& parameter, T* value, std::uint32_t dmaIndex) {
    if constexpr (std::is_same_v<T, std::string>) {
        // The zeroed buffer and the forced last null keep the copy into value within the buffer
        // even when the applet fills all 1024 bytes. value is written only on success.
        char buffer[kStringBufferSize] = {};
        const std::int32_t result = getRaw(parameter, buffer, VALUE_TYPE_STRING, dmaIndex);
        if (result == 0 && value) {
            buffer[kStringBufferSize - 1] = '\0';
            *value = buffer;
        }
        return result;
    } else {
        return getRaw(parameter, value, valueTypeOf<T>(), dmaIndex);
    }
}

template <typename T>
std::int32_t Board::set(const ParameterRef& parameter, const T& value, std::uint32_t dmaIndex) {
    if constexpr (std::is_same_v<T, std::string>) {
        // Only the pointer to the string's characters is passed, so the applet reads up to the
        // terminating null.
        return setRaw(parameter, value.c_str(), VALUE_TYPE_STRING, dmaIndex);
    } else {
        return setRaw(parameter, &value, valueTypeOf<T>(), dmaIndex);
    }
}

// T is a type, which cannot be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ORBI_HOST_INSTANTIATE(T)                                                 \
    template std::int32_t Board::get<T>(const ParameterRef&, T*, std::uint32_t); \
    template std::int32_t Board::set<T>(const ParameterRef&, const T&, std::uint32_t);
// NOLINTEND(bugprone-macro-parentheses)
ORBI_HOST_INSTANTIATE(std::int32_t)
ORBI_HOST_INSTANTIATE(std::uint32_t)
ORBI_HOST_INSTANTIATE(std::int64_t)
ORBI_HOST_INSTANTIATE(std::uint64_t)
ORBI_HOST_INSTANTIATE(double)
ORBI_HOST_INSTANTIATE(std::string)
#undef ORBI_HOST_INSTANTIATE

std::int32_t Board::getAllocated(const ParameterRef& parameter, std::string* value, std::uint32_t dmaIndex) {
    // The id is looked up once so that the get and the free use the same id.
    const std::int32_t parameterId = id(parameter);
    char* text = nullptr;
    const std::int32_t result =
        fn().Fg_getParameterWithType(&record_, parameterId, &text, dmaIndex, VALUE_TYPE_STRING_ALLOCATED);
    // On a failed get nothing is freed and the get's code is returned.
    if (result != 0) {
        return result;
    }
    if (value && text) {
        *value = text;
    }
    // After a successful get the result is that of the free, so a failing free reports nonzero
    // even though value was already filled.
    return fn().Fg_freeParameterStringWithType(&record_, parameterId, text, dmaIndex,
                                               VALUE_TYPE_STRING_ALLOCATED);
}

namespace {

std::string describe(const ParameterRef& parameter) {
    // Example: an id-only reference to 7 becomes "parameter 7", so a failed get with code -1 reads
    // "get parameter 7 failed: -1".
    return parameter.name.empty() ? "parameter " + std::to_string(parameter.id) : parameter.name;
}

template <typename T>
T checkedGet(Board& board, const ParameterRef& parameter, std::uint32_t dmaIndex) {
    // Value-initialised so the typed get starts from zero; on failure nothing is returned because
    // the throw comes first.
    T value{};
    const std::int32_t result = board.get(parameter, &value, dmaIndex);
    if (result != 0) {
        throw AccessError("get " + describe(parameter) + " failed: " + std::to_string(result), result);
    }
    return value;
}

template <typename T>
void checkedSet(Board& board, const ParameterRef& parameter, const T& value, std::uint32_t dmaIndex) {
    const std::int32_t result = board.set(parameter, value, dmaIndex);
    if (result != 0) {
        throw AccessError("set " + describe(parameter) + " failed: " + std::to_string(result), result);
    }
}

}  // namespace

// Each convenience forwards to checkedGet or checkedSet with its C++ type, which fixes the
// value-type code.
std::int32_t Board::getInt(const ParameterRef& p, std::uint32_t dma) {
    return checkedGet<std::int32_t>(*this, p, dma);
}
std::uint32_t Board::getUInt(const ParameterRef& p, std::uint32_t dma) {
    return checkedGet<std::uint32_t>(*this, p, dma);
}
std::int64_t Board::getInt64(const ParameterRef& p, std::uint32_t dma) {
    return checkedGet<std::int64_t>(*this, p, dma);
}
std::uint64_t Board::getUInt64(const ParameterRef& p, std::uint32_t dma) {
    return checkedGet<std::uint64_t>(*this, p, dma);
}
double Board::getDouble(const ParameterRef& p, std::uint32_t dma) {
    return checkedGet<double>(*this, p, dma);
}
std::string Board::getString(const ParameterRef& p, std::uint32_t dma) {
    return checkedGet<std::string>(*this, p, dma);
}
void Board::setInt(const ParameterRef& p, std::int32_t v, std::uint32_t dma) {
    checkedSet(*this, p, v, dma);
}
void Board::setUInt(const ParameterRef& p, std::uint32_t v, std::uint32_t dma) {
    checkedSet(*this, p, v, dma);
}
void Board::setInt64(const ParameterRef& p, std::int64_t v, std::uint32_t dma) {
    checkedSet(*this, p, v, dma);
}
void Board::setUInt64(const ParameterRef& p, std::uint64_t v, std::uint32_t dma) {
    checkedSet(*this, p, v, dma);
}
void Board::setDouble(const ParameterRef& p, double v, std::uint32_t dma) {
    checkedSet(*this, p, v, dma);
}
void Board::setString(const ParameterRef& p, const std::string& v, std::uint32_t dma) {
    checkedSet(*this, p, v, dma);
}

ParameterInfoNode* Board::parameterInfo(std::int32_t port) {
    // Null when the library lacks Fg_getParameterInfo.
    return fn().Fg_getParameterInfo ? fn().Fg_getParameterInfo(&record_, port) : nullptr;
}

}  // namespace tavrin5::host
