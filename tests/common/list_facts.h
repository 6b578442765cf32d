// Facts about a deliverable's lists that hold whatever rows they gain: the design paths its ranges
// give, landmarks that must stand in a list in a given order with anything between them, and start
// tables that agree with the design description.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "applets/common/applet_core.h"
#include "applets/common/applet_tables.h"
#include "applets/common/design_catalogue.h"

namespace orbi::test {

// The design paths of the deliverable's ranges, in the order of its design list.
inline std::vector<common::DesignParam> pathsOfRanges(const common::CoreProfile& core) {
    std::vector<common::DesignParam> paths;
    for (const common::DesignRange& range : core.designRanges) {
        for (auto p = static_cast<std::size_t>(range.first); p <= static_cast<std::size_t>(range.last); ++p)
            paths.push_back(static_cast<common::DesignParam>(p));
    }
    return paths;
}

// Each landmark stands in the list once, after the one before it.
inline ::testing::AssertionResult standInOrder(const std::vector<std::string>& list,
                                               const std::vector<std::string>& landmarks) {
    auto from = list.begin();
    for (const std::string& landmark : landmarks) {
        if (std::count(list.begin(), list.end(), landmark) != 1)
            return ::testing::AssertionFailure() << landmark << " does not stand in the list once";
        const auto found = std::find(from, list.end(), landmark);
        if (found == list.end()) return ::testing::AssertionFailure() << landmark << " stands too early";
        from = found + 1;
    }
    return ::testing::AssertionSuccess();
}

// Each writable value of the design list starts where the deliverable's start tables put it (a
// later table's row taking precedence, 0 where none lists it) and where its design description,
// the applet image, starts it: the wrapper's record and the design begin alike.
inline ::testing::AssertionResult startTablesAgreeWithImage(const common::CoreProfile& core,
                                                            common::ByteBlock image) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(image.data), image.size));
    std::map<std::string, double> held;
    std::string line;
    while (std::getline(text, line)) {
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        std::string kind;
        std::string path;
        std::string type;
        std::string access;
        double value = 0;
        if (fields >> kind >> path >> type >> access >> value && kind == "param" && access == "rw")
            held[path] = value;
    }
    std::ostringstream differing;
    for (common::DesignParam p : pathsOfRanges(core)) {
        const common::DesignParamInfo& info = common::designParamInfo(p);
        if (!info.hasSet || info.form == common::DesignValueForm::Field ||
            info.form == common::DesignValueForm::String)
            continue;
        double start = 0;
        for (const common::TableSpan<common::DesignStartValue>& table : core.designStarts) {
            for (const common::DesignStartValue& row : table) {
                if (row.param == p) start = row.value;
            }
        }
        const auto found = held.find(info.path);
        if (found == held.end()) {
            differing << "\n  " << info.path << ": not in the image";
        } else if (found->second != start) {
            differing << "\n  " << info.path << ": the tables " << start << ", the image " << found->second;
        }
    }
    if (differing.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing.str();
}

}  // namespace orbi::test
