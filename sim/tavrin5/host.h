// The host side of the simulated SDK library: what the SDK does with an applet library, for tests
// and the command-line host. It loads an applet library by path, binds its 32 exports by name,
// starts a board with Std_entry and hands the exports the SDK's board record, whose first member is
// the wrapper pointer. Closing goes through the applet's Fg_FreeGrabber.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/tavrin5/parameter_node.h"
#include "sim/tavrin5/value_types.h"

namespace tavrin5::host {

// The SDK's record of one board, as the exports receive it. Only the first member belongs to the
// applet library (it clears it in Fg_FreeGrabber).
struct BoardRecord {
    void* wrapper;
    std::uint32_t boardIndex;
};

// The value type codes and array records, for users of the host side too.
using namespace tavrin5::value_types;

// The 32 exports of an applet library; each entry is null when the library lacks it.
struct AppletExports {
    std::int32_t (*Fg_AcquireEx)(BoardRecord*, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    void* (*Fg_AllocShading)(BoardRecord*, std::int32_t, std::int32_t);
    std::int32_t (*Fg_FreeGrabber)(BoardRecord*);
    std::int32_t (*Fg_FreeShading)(BoardRecord*, void*);
    std::int32_t (*Fg_freeParameterStringWithType)(BoardRecord*, std::int32_t, char*, std::uint32_t,
                                                   std::int32_t);
    std::int32_t (*Fg_getAppletId)(BoardRecord*, std::int32_t);
    std::uint64_t (*Fg_getEventMask)(BoardRecord*, const char*);
    const char* (*Fg_getEventName)(BoardRecord*, std::uint64_t);
    std::int32_t (*Fg_getLastErrorNumber)(BoardRecord*);
    std::int32_t (*Fg_getLastPicNumberBlockingEx)(BoardRecord*, std::int32_t, std::int32_t, std::int32_t,
                                                  std::int32_t);
    std::int32_t (*Fg_getLastPicNumberEx)(BoardRecord*, std::int32_t, std::int32_t);
    std::int32_t (*Fg_getNrOfParameter)(BoardRecord*);
    std::int32_t (*Fg_getParameterId)(BoardRecord*, std::int32_t);
    std::int32_t (*Fg_getParameterIdByName)(BoardRecord*, const char*);
    ParameterInfoNode* (*Fg_getParameterInfo)(BoardRecord*, std::int32_t);
    std::int32_t (*Fg_getParameterInfoXML)(BoardRecord*, std::int32_t, char*, std::uint32_t*);
    const char* (*Fg_getParameterName)(BoardRecord*, std::int32_t);
    std::int32_t (*Fg_getParameterWithType)(BoardRecord*, std::int32_t, void*, std::uint32_t, std::int32_t);
    std::int32_t (*Fg_getStatusEx)(BoardRecord*, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    std::int32_t (*Fg_loadConfig)(BoardRecord*, const char*);
    std::int32_t (*Fg_saveConfig)(BoardRecord*, const char*);
    std::int32_t (*Fg_setParameterWithType)(BoardRecord*, std::int32_t, const void*, std::uint32_t,
                                            std::int32_t);
    std::int32_t (*Fg_stopAcquireEx)(BoardRecord*, std::int32_t, std::int32_t, std::int32_t);
    std::int32_t (*Info)(std::int32_t, std::int32_t, std::int32_t, void*, const char**);
    std::int32_t (*Shad_FreeAccess)(BoardRecord*, std::int32_t);
    std::int32_t (*Shad_GetAccess)(BoardRecord*, std::int32_t);
    std::int32_t (*Shad_GetMaxLine)(BoardRecord*, std::int32_t);
    std::int32_t (*Shad_SetFixedPatternNoiseLine)(BoardRecord*, std::int32_t, std::int32_t, std::int32_t,
                                                  std::int32_t);
    std::int32_t (*Shad_SetMultValueLine)(BoardRecord*, std::int32_t, std::int32_t, std::int32_t, float);
    std::int32_t (*Shad_SetSubValueLine)(BoardRecord*, std::int32_t, std::int32_t, std::int32_t, float);
    std::int32_t (*Shad_WriteActLine)(BoardRecord*, std::int32_t, std::int32_t);
    void* (*Std_entry)(std::int32_t boardIndex, std::int32_t* errorOut, std::int32_t flags);
};

// The export names in the order of AppletExports (byte order of the names).
const std::vector<std::string>& appletExportNames();

// Full path of a library that lies beside the running program: name plus ".so" or ".dll".
std::string libraryBeside(const std::string& name);

// One loaded applet library.
class AppletLibrary {
public:
    // Loads the library by path and binds its exports; null when it cannot be loaded, with the
    // reason in *error when error is not null. Missing exports are no failure (see missingExports).
    static std::shared_ptr<AppletLibrary> open(const std::string& path, std::string* error = nullptr);
    ~AppletLibrary();
    AppletLibrary(const AppletLibrary&) = delete;
    AppletLibrary& operator=(const AppletLibrary&) = delete;

    const AppletExports& exports() const { return exports_; }
    const std::string& path() const { return path_; }
    std::vector<std::string> missingExports() const;

private:
    AppletLibrary() = default;
    void* module_ = nullptr;
    std::string path_;
    AppletExports exports_{};
};

// The code of a failed convenience access.
class AccessError : public std::runtime_error {
public:
    AccessError(const std::string& what, std::int32_t code) : std::runtime_error(what), code_(code) {}
    std::int32_t code() const { return code_; }

private:
    std::int32_t code_;
};

// An SDK parameter of the applet library by id, or by name (looked up with the applet's
// Fg_getParameterIdByName at each use).
struct ParameterRef {
    ParameterRef(std::int32_t id) : id(id) {}
    ParameterRef(const char* name) : name(name ? name : "") {}
    ParameterRef(std::string name) : name(std::move(name)) {}
    std::int32_t id = 0;
    std::string name;
};

// One board started on an applet library: the SDK's board record and its exports.
class Board {
public:
    // Calls Std_entry(boardIndex, &error, flags); null when it returns null, with its code in *error
    // (or -1 when the library has no Std_entry).
    static std::unique_ptr<Board> open(const std::shared_ptr<AppletLibrary>& library,
                                       std::uint32_t boardIndex, std::int32_t flags = 0,
                                       std::int32_t* error = nullptr);
    // Loads the library by path first.
    static std::unique_ptr<Board> open(const std::string& libraryPath, std::uint32_t boardIndex,
                                       std::int32_t flags = 0, std::int32_t* error = nullptr);
    // Closes the board when it is still open.
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Fg_FreeGrabber and its result; the record is left as the applet library leaves it.
    std::int32_t close();
    bool isOpen() const { return open_; }

    BoardRecord* handle() { return &record_; }
    const AppletExports& fn() const { return library_->exports(); }
    const std::shared_ptr<AppletLibrary>& library() const { return library_; }
    std::uint32_t boardIndex() const { return record_.boardIndex; }

    // The id of a name (the applet's Fg_getParameterIdByName), or the id itself.
    std::int32_t id(const ParameterRef& parameter);
    std::int32_t lastError();

    // Typed access with the result code; the value type follows from T: int32_t 1, uint32_t 2,
    // int64_t 3, uint64_t 4, double 5, std::string 6 (a buffer of 1024 bytes).
    template <typename T>
    std::int32_t get(const ParameterRef& parameter, T* value, std::uint32_t dmaIndex = 0);
    template <typename T>
    std::int32_t set(const ParameterRef& parameter, const T& value, std::uint32_t dmaIndex = 0);
    // Value type 22: the handed-out string is copied and given back with value type 22.
    std::int32_t getAllocated(const ParameterRef& parameter, std::string* value, std::uint32_t dmaIndex = 0);
    // Raw typed calls.
    std::int32_t getRaw(const ParameterRef& parameter, void* value, std::int32_t valueType,
                        std::uint32_t dmaIndex = 0);
    std::int32_t setRaw(const ParameterRef& parameter, const void* value, std::int32_t valueType,
                        std::uint32_t dmaIndex = 0);

    // Conveniences: the value, or an AccessError with the code.
    std::int32_t getInt(const ParameterRef& parameter, std::uint32_t dmaIndex = 0);
    std::uint32_t getUInt(const ParameterRef& parameter, std::uint32_t dmaIndex = 0);
    std::int64_t getInt64(const ParameterRef& parameter, std::uint32_t dmaIndex = 0);
    std::uint64_t getUInt64(const ParameterRef& parameter, std::uint32_t dmaIndex = 0);
    double getDouble(const ParameterRef& parameter, std::uint32_t dmaIndex = 0);
    std::string getString(const ParameterRef& parameter, std::uint32_t dmaIndex = 0);
    void setInt(const ParameterRef& parameter, std::int32_t value, std::uint32_t dmaIndex = 0);
    void setUInt(const ParameterRef& parameter, std::uint32_t value, std::uint32_t dmaIndex = 0);
    void setInt64(const ParameterRef& parameter, std::int64_t value, std::uint32_t dmaIndex = 0);
    void setUInt64(const ParameterRef& parameter, std::uint64_t value, std::uint32_t dmaIndex = 0);
    void setDouble(const ParameterRef& parameter, double value, std::uint32_t dmaIndex = 0);
    void setString(const ParameterRef& parameter, const std::string& value, std::uint32_t dmaIndex = 0);

    // The applet's parameter-information tree of a port (Fg_getParameterInfo), or null.
    ParameterInfoNode* parameterInfo(std::int32_t port = 0);

private:
    Board(std::shared_ptr<AppletLibrary> library, std::uint32_t boardIndex);
    std::shared_ptr<AppletLibrary> library_;
    BoardRecord record_{};
    bool open_ = false;
};

}  // namespace tavrin5::host
