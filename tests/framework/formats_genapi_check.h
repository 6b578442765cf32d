// The GenApi document as parties we did not write see it: the schema validator of libxml2 with the
// GenApi 1.0 schema (carried as a resource of the distribution's GenICam test program), and the
// reader program built on that GenICam library when the build found it (ORBI_GENAPI_READER).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/framework/formats_test_files.h"

namespace formats_test {

// The schema check runs host programs through a shell, which Windows builds under Wine do not have.
inline bool haveSchemaTools() {
#if defined(_WIN32)
    return false;
#else
    for (const char* name : {"xmllint", "gresource", "arv-test-0.8"}) {
        if (std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) != 0) return false;
    }
    return true;
#endif
}

constexpr char kSchemaToolsMissing[] = "xmllint, gresource or arv-test-0.8 not available";

// Fails the test unless the file validates against the GenApi schema; wrap the call in
// ASSERT_NO_FATAL_FAILURE where nothing should follow an unreadable schema.
inline void expectValidGenApi(const std::string& xmlPath) {
    ScratchFile schema(".xsd");
    ASSERT_EQ(std::system(("gresource extract \"$(command -v arv-test-0.8)\" "
                           "/org/aravis/GenApiSchema_Version_1_0.xsd > " +
                           schema.path())
                              .c_str()),
              0);
    ScratchFile log(".log");
    EXPECT_EQ(std::system(
                  ("xmllint --noout --schema " + schema.path() + " " + xmlPath + " > " + log.path() + " 2>&1")
                      .c_str()),
              0)
        << readBytes(log.path());
}

// The lines the reader program prints for the file, in its order; *exitStatus is its exit status,
// or -1 when the build has no reader program.
inline std::vector<std::string> readWithGenicamLibrary(const std::string& xmlPath, int* exitStatus) {
    std::vector<std::string> lines;
#if defined(ORBI_GENAPI_READER)
    ScratchFile out(".txt");
    // The library keeps process-wide type data alive; that is not ours to report.
    *exitStatus = std::system(
        ("ASAN_OPTIONS=detect_leaks=0 " ORBI_GENAPI_READER " " + xmlPath + " > " + out.path()).c_str());
    std::istringstream text(readBytes(out.path()));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
#else
    (void)xmlPath;
    *exitStatus = -1;
#endif
    return lines;
}

}  // namespace formats_test
