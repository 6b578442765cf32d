// Facts about a deliverable's lists that hold whatever rows they gain: the design paths its ranges
// give, and landmarks that must stand in a list in a given order with anything between them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "applets/common/applet_core.h"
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

}  // namespace orbi::test
