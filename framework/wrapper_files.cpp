// Configuration files and GenApi XML of the wrapper base. The process locale is left alone: the
// parser writes and reads numbers in the classic form itself.
#include <cstring>
#include <string>

#include "framework/config_file.h"
#include "framework/error_codes.h"
#include "framework/fg_zo_wrapper.h"
#include "framework/fg_zo_wrapper_private.h"

std::int32_t FgZoWrapper::saveConfig(void*, const char* fileName) {
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    // When setSaveFile refuses the name, no line is written and the call ends with ERR_FILE_IO.
    if (!parser.setSaveFile(fileName)) return setLastError(ERR_FILE_IO);
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", getVendorName());
    parser.writeConfigFile("Typ", getAppletName());
    parser.writeConfigFile("Version", getVersion());
    parser.writeConfigFileIntKey("LoadAppletId", getLoadAppletId());
    // The port is always written as 0; loadConfig only requires that this key parses and ignores
    // its value.
    parser.writeConfigFileIntKey("AktivePort", 0);
    saveParameters(&parser);
    // A file is reported as saved only when every line reached it.
    if (!parser.close()) return setLastError(ERR_FILE_IO);
    return setLastError(0);
}

std::int32_t FgZoWrapper::loadConfig(void*, const char* fileName) {
    Fg_ConfigFileParser parser(nullptr, fileName, true);
    // A missing file, or one of the wrong type, stores ERR_CONFIG_LOAD_FAILED as the last error
    // but returns ERR_FILE_NOT_FOUND to the caller.
    if (!Fg_ConfigFileParser::checkFileExist(fileName) || !Fg_ConfigFileParser::checkFileType(fileName)) {
        setLastError(ERR_CONFIG_LOAD_FAILED);
        return ERR_FILE_NOT_FOUND;
    }
    // A file that is there but cannot be read, one too large among them.
    if (!parser.isOpen()) return setLastError(ERR_FILE_IO);
    char value[Fg_ConfigFileParser::kValueBufferSize];
    // Only the vendor key's presence is checked, not its value.
    if (parser.parseKeyFromLine("Hersteller", value, sizeof value) != 0) {
        return setLastError(ERR_CONFIG_LOAD_FAILED);
    }
    const char* appletName = getAppletName();
    // The type must match this wrapper's applet name exactly; a wrapper without an applet name
    // rejects every file.
    if (parser.parseKeyFromLine("Typ", value, sizeof value) != 0 || appletName == nullptr ||
        std::strcmp(value, appletName) != 0) {
        return setLastError(ERR_CONFIG_LOAD_FAILED);
    }
    std::int32_t activePort = 0;
    if (parser.parseIntKeyFromHeader("AktivePort", &activePort) != 0) {
        return setLastError(ERR_CONFIG_LOAD_FAILED);
    }
    if (!loadParameters(&parser)) return setLastError(ERR_CONFIG_LOAD_FAILED);
    return setLastError(0);
}

std::int32_t FgZoWrapper::getParameterInfoXML(void*, std::int32_t port, char* buffer, std::uint32_t* size) {
    if (size == nullptr) return setLastError(ERR_INVALID_ARGUMENT);
    // A buffer of size 0 is refused before any document is built; a null buffer with any size is a
    // size query.
    if (buffer != nullptr && *size == 0) return setLastError(ERR_NOT_ENOUGH_MEMORY);
    if (parameterInfoTable().topLevel(port) == nullptr) return setLastError(ERR_NOT_SUPPORTED);
    return setLastError(privateState->xmlDocuments.use(
        parameterInfoTable(), getAppletName(), port, [&](const XmlText& text) -> std::int32_t {
            // Size query: size receives the text length plus its terminating zero.
            if (buffer == nullptr) {
                *size = static_cast<std::uint32_t>(text.size() + 1);
                return 0;
            }
            // There must also be room for the zero: a 10-character text needs a size of at least
            // 11.
            if (text.size() >= *size) return ERR_NOT_ENOUGH_MEMORY;
            std::memcpy(buffer, text.data(), text.size() + 1);
            // The rest of the buffer is zeroed: with a size of 100 and a 10-character text, bytes
            // 11 to 99 are cleared, and size is then set to 11.
            std::memset(buffer + text.size() + 1, 0, *size - text.size() - 1);
            *size = static_cast<std::uint32_t>(text.size() + 1);
            return 0;
        }));
}
