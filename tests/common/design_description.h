// The design parameters that a deliverable's applet image describes, read from its lines
// "param <path> ...", "string <path> ..." and "array <path> ...": what a test compares of the
// design as a whole.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "sim/tavrin5/sim_control.h"

namespace orbi::test {

struct DesignDescription {
    std::vector<std::string> values;  // scalars and strings, in the image's order
    std::vector<std::string> arrays;
};

inline DesignDescription describedDesign(const std::string& image) {
    DesignDescription design;
    std::istringstream lines(image);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        std::string path;
        if (!(words >> kind >> path)) continue;
        if (kind == "param" || kind == "string") {
            design.values.push_back(path);
        } else if (kind == "array") {
            design.arrays.push_back(path);
        }
    }
    return design;
}

// Each scalar and string of the design as "path=value", read without a journal entry.
inline std::vector<std::string> designValues(std::uint32_t boardIndex, const DesignDescription& design) {
    std::vector<std::string> values;
    values.reserve(design.values.size());
    for (const std::string& path : design.values)
        values.push_back(path + "=" + tavrin5::sim::value(boardIndex, path));
    return values;
}

}  // namespace orbi::test
