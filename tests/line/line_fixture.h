// A started line-scan deliverable (defaults skipped) with what the handler tests look at: typed
// reads and writes through the exports, the design writes since a mark, the parameter-information
// nodes by id, and a snapshot of everything a refused set must leave as it was.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "applets/common/applet_core.h"
#include "applets/line/fg_zo_wrapper_impl.h"
#include "deliverables/Kivvel/kivvel_tables.h"
#include "deliverables/Ombrelt/ombrelt_tables.h"
#include "sim/tavrin5/host.h"
#include "sim/tavrin5/sim_control.h"
#include "support/platform/os.h"
#include "tests/common/kept_library.h"
#include "tests/common/temp_dir.h"

namespace orbi::test {

// One parameter of the suites: the name also serves as the library file SetUp opens, the test-name
// suffix and the switch rgb() tests. The definition function yields the deliverable's definition,
// whose core feeds rows() and the design ranges of snapshot().
struct LineCase {
    const char* name;
    const line::LineAppletDefinition& (*definition)();
};

// Every suite instantiated from this array runs once for each of the two entries.
inline const LineCase lineDeliverables[] = {{"Ombrelt", ombrelt::definition}, {"Kivvel", kivvel::definition}};

// Found by argument-dependent lookup, so gtest shows a failing parameter by its name rather than
// as the struct's raw bytes.
inline void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::string lineCaseName(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class LineBoardTest : public ::testing::TestWithParam<LineCase> {
protected:
    // Resetting the simulator first keeps design values, journal entries and failures of an
    // earlier test from reaching this one. The library is looked up in the output directory as the
    // deliverable's name plus the platform's library extension. A failed ASSERT here ends SetUp,
    // and gtest skips the test body.
    void SetUp() override {
        tavrin5_sim_reset();
        const std::string path =
            (outputDirectory() / (std::string(GetParam().name) + os::libraryExtension())).string();
        board = startedBoard(keptLibrary(path), 0, 1);
        ASSERT_NE(nullptr, board);
    }
    // A failure armed with failNextWrite but never hit would otherwise fail a write of the next
    // test.
    void TearDown() override {
        tavrin5_sim_clearFailures();
        board.reset();
    }

    bool rgb() const { return std::string(GetParam().name) == "Ombrelt"; }

    // Both forward to board->set, with the overload chosen by the argument's type: 0 means
    // accepted, and the tables expect -6000 for a refused value.
    std::int32_t set(std::int32_t id, std::int32_t value) { return board->set(id, value); }
    std::int32_t setDouble(std::int32_t id, double value) { return board->set(id, value); }
    // A failed read is reported with its id but does not stop the test; 0 is returned, so the
    // caller's comparison fails as well.
    std::int32_t getInt(std::int32_t id) {
        std::int32_t value = 0;
        EXPECT_EQ(0, board->get(id, &value)) << id;
        return value;
    }
    double getDouble(std::int32_t id) {
        double value = 0;
        EXPECT_EQ(0, board->get(id, &value)) << id;
        return value;
    }
    static std::string design(const std::string& path) { return tavrin5::sim::value(0, path); }
    static void setDesign(const std::string& path, const std::string& text) {
        ASSERT_EQ(0, tavrin5_sim_setValue(0, path.c_str(), text.c_str())) << path;
    }
    // Make the next write of a design path fail with the simulated SDK's code.
    static void failNextWrite(const std::string& path) {
        tavrin5_sim_failAccess(path.c_str(), TAVRIN5_SIM_WRITE, -3005, 0, 1);
    }

    // Design writes since a mark, as "path=value" without the "Device1_ProcessN_" prefix.
    static std::vector<std::string> writesSince(std::uint64_t mark) {
        // Only writes are taken from the journal. Either process prefix is removed when the name
        // starts with it, so a write of Device1_Process0_Trigger_Trigger_FlashEnable with value 0
        // becomes "Trigger_Trigger_FlashEnable=0".
        std::vector<std::string> writes;
        for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE)) {
            std::string name = e.name;
            for (const char* prefix : {"Device1_Process0_", "Device1_Process1_"}) {
                if (name.rfind(prefix, 0) == 0) name.erase(0, std::strlen(prefix));
            }
            writes.push_back(name + "=" + e.value);
        }
        return writes;
    }

    // Depth-first search over every top-level chain. Categories are only descended into and never
    // match, and other nodes match by id. Once a node is found, the rest of the walk returns at
    // once. The std::function lets the lambda call itself, and nullptr means no node has the id.
    const tavrin5::ParameterInfoNode* node(std::int32_t id) {
        const tavrin5::ParameterInfoNode* found = nullptr;
        const std::function<void(const tavrin5::ParameterInfoNode*)> visit =
            [&](const tavrin5::ParameterInfoNode* n) {
                if (n == nullptr || found != nullptr) return;
                if (n->kind == tavrin5::NODE_CATEGORY) {
                    for (std::int32_t i = 0; i < n->value.category.childCount; ++i)
                        visit(n->value.category.children[i]);
                } else if (n->id == id) {
                    found = n;
                }
            };
        for (const tavrin5::ParameterInfoNode* top = board->parameterInfo(); top != nullptr;
             top = top->nextTopLevel)
            visit(top);
        return found;
    }
    // Returns NaN for an id without a node; every kind other than a double is read through the
    // uint32 range.
    double nodeMax(std::int32_t id) {
        const tavrin5::ParameterInfoNode* n = node(id);
        if (n == nullptr) return std::nan("");
        return n->kind == tavrin5::NODE_DOUBLE ? n->value.doubleRange.max : n->value.uint32Range.max;
    }
    std::int32_t nodeAccess(std::int32_t id) {
        const tavrin5::ParameterInfoNode* n = node(id);
        return n == nullptr ? -1 : n->access;
    }

    // The deliverable's dispatch rows by id, as its dispatchers route them.
    const common::DispatchTable& rows() {
        // Function-local statics, built once per process on first use and shared by all tests of
        // that deliverable.
        static const common::DispatchTable ombrelt(ombrelt::definition().core, line::lineDispatchRows());
        static const common::DispatchTable kivvel(kivvel::definition().core, line::lineDispatchRows());
        return rgb() ? ombrelt : kivvel;
    }

    // Read-back of every numeric parameter with its code, access and maximum of every node, and
    // every design parameter of the design list.
    std::vector<std::string> snapshot() {
        // Each numeric value is kept as its raw bits, so a double is compared exactly. Each line
        // also carries the read's return code, so a read that starts failing changes the snapshot
        // too.
        std::vector<std::string> s;
        for (const auto& [id, row] : rows().rows()) {
            using common::ValueForm;
            if (row->form != ValueForm::Int32 && row->form != ValueForm::Double &&
                row->form != ValueForm::Int64)
                continue;
            // Zero-filled, so bytes the read leaves unwritten add nothing and the 64-bit word
            // stays the same between calls.
            unsigned char value[8] = {};
            const std::int32_t code = board->getRaw(id, value, 4);
            std::uint64_t bits = 0;
            std::memcpy(&bits, value, sizeof bits);
            s.push_back(std::string(row->name) + " " + std::to_string(code) + ":" + std::to_string(bits) +
                        " max=" + std::to_string(nodeMax(id)) + " access=" + std::to_string(nodeAccess(id)));
        }
        // Both ends of a range are inclusive: first 3 and last 5 read catalogue entries 3, 4 and
        // 5, leaving out entries of form Field.
        for (const common::DesignRange& range : GetParam().definition().core.designRanges) {
            for (auto p = static_cast<std::size_t>(range.first); p <= static_cast<std::size_t>(range.last);
                 ++p) {
                const common::DesignParamInfo& info = common::designParamCatalogue[p];
                if (info.form == common::DesignValueForm::Field) continue;
                s.push_back(std::string(info.path) + "=" + design(info.path));
            }
        }
        return s;
    }

    // Null until SetUp and released in TearDown.
    std::unique_ptr<tavrin5::host::Board> board;
};

}  // namespace orbi::test
