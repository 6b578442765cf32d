// Starting an area-scan deliverable on the simulated board, with the logging dispatcher capturing
// what the library logs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "applets/area/area_tables.h"
#include "applets/area/parameter_registry.h"
#include "deliverables/Durnast/durnast_tables.h"
#include "deliverables/Tresquin/tresquin_tables.h"
#include "deliverables/Velmora/velmora_tables.h"
#include "sim/tavrin5/host.h"
#include "support/platform/os.h"
#include "tests/common/kept_library.h"
#include "tests/common/scoped_env.h"
#include "tests/common/temp_dir.h"
#include "tests/common/travenne_capture.h"

namespace orbi::test {

struct DeliverableCase {
    const char* name;
    const area::AreaAppletDefinition& (*definition)();

    // The parameters of the deliverable's own list, which the exports give before any others.
    std::int32_t fixedParameters() const {
        return static_cast<std::int32_t>(area::sdkParameterCount(definition()));
    }
};

inline const DeliverableCase areaDeliverables[] = {
    {"Velmora", velmora::definition},
    {"Tresquin", tresquin::definition},
    {"Durnast", durnast::definition},
};

inline void PrintTo(const DeliverableCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<DeliverableCase>& info) {
    return info.param.name;
}

using LogLine = CapturedLine;

// The dispatcher, installed once per process, in capture mode.
class Dispatcher {
public:
    static Dispatcher& instance() {
        static Dispatcher dispatcher;
        return dispatcher;
    }
    void clear() { travenne_.clear(); }
    std::vector<LogLine> lines() const { return travenne_.lines(); }
    // The text of the lines of a logger that contain a piece, each without its thread prefix.
    std::vector<std::string> linesOf(const std::string& logger, const std::string& piece) const {
        std::vector<std::string> out;
        for (const LogLine& line : lines()) {
            if (line.logger != logger || line.text.find(piece) == std::string::npos) continue;
            EXPECT_EQ(0u, line.text.rfind("thread-id=", 0)) << line.text;
            const std::size_t bar = line.text.find('|');
            out.push_back(bar == std::string::npos ? line.text : line.text.substr(bar + 1));
            EXPECT_EQ(4, line.level) << line.text;
        }
        return out;
    }

private:
    Dispatcher() { travenne_.capture(true); }

    TravenneCapture travenne_;
};

// Starts a board of the deliverable (defaults skipped) and fails the test when it does not start.
inline std::unique_ptr<tavrin5::host::Board> startBoard(const std::string& libraryPath,
                                                        std::uint32_t boardIndex = 0) {
    Dispatcher::instance();
    std::shared_ptr<tavrin5::host::AppletLibrary> library = keptLibrary(libraryPath);
    if (library == nullptr) return nullptr;
    return startedBoard(library, boardIndex, 1);
}

// Starts a board of the deliverable as the SDK does, with the start-up defaults.
inline std::unique_ptr<tavrin5::host::Board> startBoardWithDefaults(const std::string& libraryPath,
                                                                    std::uint32_t boardIndex = 0) {
    Dispatcher::instance();
    std::shared_ptr<tavrin5::host::AppletLibrary> library = keptLibrary(libraryPath);
    if (library == nullptr) return nullptr;
    return startedBoard(library, boardIndex, 0);
}

// Absolute, so that a test may change the working folder.
inline std::string libraryOf(const DeliverableCase& c) {
    return (outputDirectory() / (std::string(c.name) + os::libraryExtension())).string();
}

inline std::string loggerOf(const DeliverableCase& c) {
    return std::string("orbi.wrapper.") + c.name;
}

}  // namespace orbi::test
