// A started area-scan deliverable, from its own applet image or from one with a design string
// replaced, with what the image-path tests look at: the design writes since a mark, the
// parameter-information nodes by id, and a snapshot of everything a refused set must leave as it was.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "framework/error_codes.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/common/scoped_env.h"
#include "tests/common/temp_dir.h"
#include "tests/deliverables/area_fixture.h"

namespace orbi::test {

// The SDK parameters of the image path, by id and value form.
struct ImageParameter {
    // The SDK id that snapshot passes to the board's getter and to node(), which supplies its
    // limits and access.
    std::int32_t id;
    // Chooses the getter in snapshot: true reads through a double, false through an int32, so each
    // value is formatted in its own form.
    bool isDouble;
};

// Walked in this order by snapshot, so two snapshots of one deliverable line up entry by entry; an
// id the deliverable lacks is skipped there, not reported.
inline const ImageParameter imageParameters[] = {
    {200368, false}, {300112, false}, {200220, false}, {200221, false}, {100, false},    {200, false},
    {300, false},    {400, false},    {700, false},    {4010, false},   {200396, false}, {25110, false},
    {25111, false},  {30099, false},  {30100, false},  {30101, false},  {30102, false},  {30105, false},
    {30106, true},   {200322, false}, {200325, false}, {200326, false}, {200327, false}, {200328, false},
    {200329, true},  {200352, true},  {200355, false}, {200356, false}, {13000, true},   {13010, true},
    {13030, true},
};

// Each test gets its own board, started in SetUp, for the deliverable it is instantiated with.
class ImagePathTest : public ::testing::TestWithParam<DeliverableCase> {
protected:
    void SetUp() override {
        // The simulator is reset before the board starts, so each test begins from the same
        // simulated state.
        tavrin5_sim_reset();
        board = startBoard(libraryOf(GetParam()));
        // A fatal failure in SetUp stops the test before its body runs, so the body never sees a
        // null board.
        ASSERT_NE(nullptr, board);
    }
    void TearDown() override {
        // Injected failures are cleared before the board is released, so any access made while it
        // is released runs without a failure a test left armed.
        tavrin5_sim_clearFailures();
        board.reset();
    }

    bool isVelmora() const { return std::string(GetParam().name) == "Velmora"; }
    bool isDurnast() const { return std::string(GetParam().name) == "Durnast"; }

    std::int32_t set(std::int32_t id, std::int32_t value) { return board->set(id, value); }
    std::int32_t setDouble(std::int32_t id, double value) { return board->set(id, value); }
    // On a failed get the failure is recorded with the id and 0 is returned, so the test goes on.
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
    // Reads board 0's design value under the same prefix that writesSince strips, so paths read
    // here match the paths in its list.
    std::string design(const std::string& path) { return tavrin5::sim::value(0, "Device1_Process0_" + path); }
    void setDesign(const std::string& path, const std::string& text) {
        // An ASSERT in a void helper returns only from the helper; the calling test continues
        // unless it checks for fatal failures.
        ASSERT_EQ(0, tavrin5_sim_setValue(0, ("Device1_Process0_" + path).c_str(), text.c_str())) << path;
    }

    // The design writes since a mark, as "path=value" without the "Device1_Process0_" prefix.
    static std::vector<std::string> writesSince(std::uint64_t mark) {
        std::vector<std::string> writes;
        // Only write entries are taken, so reads made between the mark and the call never appear;
        // names outside the prefix are kept whole.
        for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE)) {
            std::string name = e.name;
            const std::string prefix = "Device1_Process0_";
            if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
            writes.push_back(name + "=" + e.value);
        }
        return writes;
    }

    // Searches every top-level tree along nextTopLevel, depth first; only leaf nodes are matched
    // by id, and once found is set every further visit returns at once. Null when no leaf has the
    // id.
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
    double nodeMax(std::int32_t id) {
        const tavrin5::ParameterInfoNode* n = node(id);
        if (n == nullptr) return std::nan("");
        // NaN for a missing node; a double node gives its double maximum, and every other kind is
        // read through the uint32 range.
        return n->kind == tavrin5::NODE_DOUBLE ? n->value.doubleRange.max : n->value.uint32Range.max;
    }
    std::int32_t nodeAccess(std::int32_t id) {
        const tavrin5::ParameterInfoNode* n = node(id);
        // -1 when the id has no node.
        return n == nullptr ? -1 : n->access;
    }

    // Read-back values (with their codes), node limits and access, and every design parameter of
    // the image path.
    std::vector<std::string> snapshot() {
        // Values pass through std::to_string, which prints doubles with six decimals, so a change
        // smaller than that, such as 0.0000001 against 0, yields the same text.
        std::vector<std::string> s;
        for (const ImageParameter& p : imageParameters) {
            if (node(p.id) == nullptr) continue;  // a parameter the deliverable does not have
            std::string read;
            if (p.isDouble) {
                double v = 0;
                const std::int32_t code = board->get(p.id, &v);
                read = std::to_string(code) + ":" + std::to_string(v);
            } else {
                std::int32_t v = 0;
                const std::int32_t code = board->get(p.id, &v);
                read = std::to_string(code) + ":" + std::to_string(v);
            }
            s.push_back(std::to_string(p.id) + " " + read + " max=" + std::to_string(nodeMax(p.id)) +
                        " access=" + std::to_string(nodeAccess(p.id)));
        }
        // Then every catalogued design parameter in the deliverable's ranges, read from the
        // simulated design by its full path.
        const orbi::area::AreaAppletDefinition& d = GetParam().definition();
        for (const orbi::common::DesignRange& range : d.core.designRanges) {
            // Both ends are included: a range from 3 to 5 adds catalogue entries 3, 4 and 5.
            for (auto p = static_cast<std::size_t>(range.first); p <= static_cast<std::size_t>(range.last);
                 ++p) {
                const char* path = orbi::common::designParamCatalogue[p].path;
                s.push_back(std::string(path) + "=" + tavrin5::sim::value(0, path));
            }
        }
        // The trash enables of converters 0 to 4 are added whether or not the ranges cover them.
        for (int j = 0; j < 5; ++j) {
            const std::string trash = "Device1_Process0_OutputFormat_Convert" + std::to_string(j) +
                                      "_VirtualTrash_EnableTrash_Value";
            s.push_back(trash + "=" + tavrin5::sim::value(0, trash));
        }
        return s;
    }

    // Starts the board again, from the deliverable's applet image with one design string replaced:
    // the image is loaded as its HAP file from a folder of its own made the working folder.
    void restartWithDesignString(const std::string& path, const std::string& value) {
        // The running board is released before the new one starts.
        board.reset();
        const DeliverableCase& c = GetParam();
        const orbi::area::AreaAppletDefinition& d = c.definition();
        const std::string image(reinterpret_cast<const char*>(d.appletImage.data), d.appletImage.size);
        const std::string name = "Device1_Process0_" + path;
        // std::regex's ^ matches only at the start of the text, so a line further down is found
        // through the captured newline, which $1 puts back. A line "string <name> rw old" becomes
        // "string <name> ro <value>", whatever access it had.
        const std::regex line("(^|\n)string[ \t]+" + name + "[ \t][^\n]*");
        const std::string edited = std::regex_replace(image, line, "$1string " + name + " ro " + value);
        // An unchanged image means no line matched: the path names no design string of this
        // deliverable, and the test stops here.
        ASSERT_NE(image, edited) << name << " is no design string of " << c.name;

        const TempDir folder;
        folder.write(std::string(c.name) + ".hap", edited);
        const std::string library = libraryOf(c);  // absolute: the working folder changes
        // The previous working folder is kept and restored right after the start, before any
        // assertion can leave the helper.
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        {
            // The variable is set only inside this block, so it affects just this one start.
            const ScopedEnv external("__ORBI_FORCE_EXTERNAL_HAP", "1");
            board = startBoard(library);
        }
        std::filesystem::current_path(previous);
        ASSERT_NE(nullptr, board);
        ASSERT_EQ(value, design(path)) << "the board runs the edited image";
    }

    // Held by the fixture and replaced by restartWithDesignString, so the helpers always act on
    // the board that is running.
    std::unique_ptr<tavrin5::host::Board> board;
};

}  // namespace orbi::test
