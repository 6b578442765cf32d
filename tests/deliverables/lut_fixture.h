// A started area-scan board seen through its lookup-table parameters: whole tables read through the
// block getter, node access from the parameter-information tree, LUT files to load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "applets/common/sdk_ids.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/deliverables/area_fixture.h"

namespace orbi::test {

// What the lookup table of a deliverable is.
struct LutCase {
    // The deliverable whose library LutBoard starts.
    DeliverableCase deliverable;
    std::vector<std::int32_t> valueIds;    // the LUT value parameters, by channel
    std::vector<std::string> designPaths;  // the design parameter of each channel
    std::vector<std::string> sections;     // the LUT file's section of each channel
    // The number of elements in each channel's table; table() sizes its buffer and its block
    // request from it.
    std::int32_t entries;
    std::uint32_t largest;
    double gainMaximum;
    bool hasEnable;
};

// Index c names the same channel here, in colourIds and in a case's sections, so the three lists
// must stay in red, green, blue order.
inline const std::vector<std::string> colourPaths = {"Device1_Process0_LookupTable_R_LUTcontent",
                                                     "Device1_Process0_LookupTable_G_LUTcontent",
                                                     "Device1_Process0_LookupTable_B_LUTcontent"};
inline const std::vector<std::int32_t> colourIds = {common::FG_LUT_VALUE_RED, common::FG_LUT_VALUE_GREEN,
                                                    common::FG_LUT_VALUE_BLUE};

// One case per deliverable; valueIds, designPaths and sections are indexed together by channel,
// with three colour channels for the first two cases and one gray channel for the third.
inline const LutCase lutCases[] = {
    {areaDeliverables[0],
     colourIds,
     colourPaths,
     {"[red]", "[green]", "[blue]"},
     16384,
     0x3fff,
     16384.0,
     false},
    {areaDeliverables[1],
     colourIds,
     colourPaths,
     {"[red]", "[green]", "[blue]"},
     16384,
     0xffff,
     16384.0,
     true},
    {areaDeliverables[2],
     {common::FG_LUT_VALUE},
     {"Device1_Process0_LookupTable_LookupTable_LUTcontent"},
     {"[gray]"},
     65536,
     0xffff,
     65536.0,
     false},
};

// Lets googletest print a case by its deliverable name instead of its bytes.
inline void PrintTo(const LutCase& c, std::ostream* out) {
    *out << c.deliverable.name;
}

// Gives each instantiated test the deliverable's name as its suffix.
inline std::string lutCaseName(const ::testing::TestParamInfo<LutCase>& info) {
    return info.param.deliverable.name;
}

// A LUT file of the given sections, each declaring count entries and listing values.
inline std::string lutFileText(const std::vector<std::string>& sections, const std::string& count,
                               const std::vector<std::int64_t>& values) {
    // Each section gets an id line, the declared count, and one index,value line per value; every
    // section lists the same values.
    std::string text = "# Lut data file v1.1\n";
    std::int32_t id = 0;
    for (const std::string& section : sections) {
        // A [gray] section always gets id 3 without advancing the counter; other sections are
        // numbered in order, so red, green, blue give 0, 1, 2 and gray alone gives 3. The count is
        // text, so any nrOfElements can be written.
        text += "\n\n" + section + "\n\nid=" + std::to_string(section == "[gray]" ? 3 : id++) +
                ";\nnrOfElements=" + count + ";\nformat=0;\nnumber=0;\n";
        for (std::size_t i = 0; i < values.size(); ++i) {
            text += std::to_string(i) + "," + std::to_string(values[i]) + ";\n";
        }
    }
    return text;
}

class LutBoard {
public:
    // The start may fail; callers check started() before board() dereferences the pointer.
    LutBoard(const LutCase& c, std::uint32_t boardIndex = 0) : case_(c) {
        board_ = startBoard(libraryOf(c.deliverable), boardIndex);
    }
    // The body runs before board_ is destroyed, so injected failures are cleared while the board
    // still exists.
    ~LutBoard() { tavrin5_sim_clearFailures(); }

    bool started() const { return board_ != nullptr; }
    tavrin5::host::Board& board() { return *board_; }
    const LutCase& lut() const { return case_; }

    // The whole table of a channel through the block getter.
    std::vector<std::int32_t> table(std::size_t channel) {
        // The buffer holds entries values and the block asks for the same count; on a failed get
        // the test is marked failed and the zero-filled buffer is returned.
        std::vector<std::int32_t> values(static_cast<std::size_t>(case_.entries));
        tavrin5::host::ParameterArrayAccess block{2, 0, static_cast<std::uint32_t>(case_.entries),
                                                  values.data()};
        EXPECT_EQ(0, board_->getRaw(case_.valueIds[channel], &block, tavrin5::host::VALUE_TYPE_FIELD_RANGE));
        return values;
    }
    std::vector<std::vector<std::int32_t>> tables() {
        std::vector<std::vector<std::int32_t>> all;
        for (std::size_t c = 0; c < case_.valueIds.size(); ++c) all.push_back(table(c));
        return all;
    }
    std::uint32_t entry(std::size_t channel, std::uint32_t index) {
        // The element carries the index in and the value out; its value starts at 0 and a failed
        // get is recorded as a test failure.
        tavrin5::host::LutElement element{0, index};
        EXPECT_EQ(0,
                  board_->getRaw(case_.valueIds[channel], &element, tavrin5::host::VALUE_TYPE_FIELD_ELEMENT));
        return element.value;
    }
    // An entry of a channel's design parameter as the simulated design holds it.
    std::string designEntry(std::size_t channel, std::uint32_t index) {
        // Zero-filled so the text stays terminated even if nothing is written; it is read on the
        // board this LutBoard started.
        char text[64] = {};
        EXPECT_EQ(0, tavrin5_sim_getElement(board_->boardIndex(), case_.designPaths[channel].c_str(), index,
                                            text, sizeof text));
        return text;
    }

    std::int32_t access(std::int32_t id) {
        // A missing id is a test failure and gives -1.
        const tavrin5::ParameterInfoNode* node = find(board_->parameterInfo(0), id);
        EXPECT_NE(nullptr, node) << id;
        return node == nullptr ? -1 : node->access;
    }
    // Unlike access(), a missing id here is not a failure; the caller gets null.
    const tavrin5::ParameterInfoNode* node(std::int32_t id) { return find(board_->parameterInfo(0), id); }

private:
    static const tavrin5::ParameterInfoNode* findBelow(const tavrin5::ParameterInfoNode* node,
                                                       std::int32_t id) {
        // Leaves are matched by id; categories are only descended into and never returned, depth
        // first in child order.
        if (node->kind != tavrin5::NODE_CATEGORY) return node->id == id ? node : nullptr;
        for (std::int32_t k = 0; k < node->value.category.childCount; ++k) {
            if (const auto* found = findBelow(node->value.category.children[k], id)) return found;
        }
        return nullptr;
    }
    static const tavrin5::ParameterInfoNode* find(const tavrin5::ParameterInfoNode* newest, std::int32_t id) {
        // Top-level trees are searched from the newest along nextTopLevel, so when an id appears
        // in more than one tree the one reached first wins.
        for (const auto* n = newest; n != nullptr; n = n->nextTopLevel) {
            if (const auto* found = findBelow(n, id)) return found;
        }
        return nullptr;
    }

    // A copy of the case, so the LutBoard does not depend on the caller's object living on.
    LutCase case_;
    std::unique_ptr<tavrin5::host::Board> board_;
};

}  // namespace orbi::test
