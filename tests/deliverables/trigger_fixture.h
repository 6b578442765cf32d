// An area-scan deliverable started on the simulated board for the trigger tests: design values and
// writes by their short trigger paths, nodes of the applet's parameter-information tree by id.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/common/sdk_ids.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/applets/area_board.h"
#include "tests/deliverables/area_fixture.h"

namespace orbi::test {

using namespace orbi::common;

// The design paths of the trigger lie under this prefix; the tests name them without it.
inline const std::string triggerPrefix = "Device1_Process1_Trigger_";

inline std::string shortPath(const std::string& path) {
    return path.rfind(triggerPrefix, 0) == 0 ? path.substr(triggerPrefix.size()) : path;
}

inline std::string fullPath(const std::string& path) {
    return path.rfind("Device1_", 0) == 0 ? path : triggerPrefix + path;
}

// What a node shows of itself: access and limits (integer nodes as doubles).
struct NodeView {
    std::int32_t access = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    bool operator==(const NodeView& o) const {
        return access == o.access && minimum == o.minimum && maximum == o.maximum;
    }
};

inline std::ostream& operator<<(std::ostream& out, const NodeView& v) {
    return out << "{access " << v.access << ", " << v.minimum << " to " << v.maximum << "}";
}

class TriggerBoard {
public:
    explicit TriggerBoard(const DeliverableCase& c) : case_(c), board_(startBoard(libraryOf(c))) {}
    ~TriggerBoard() {
        board_.reset();
        tavrin5_sim_reset();
    }
    TriggerBoard(const TriggerBoard&) = delete;
    TriggerBoard& operator=(const TriggerBoard&) = delete;

    bool started() const { return board_ != nullptr; }
    tavrin5::host::Board& board() { return *board_; }
    const DeliverableCase& deliverable() const { return case_; }
    // The wrapper behind the board, through this program's copy of the class (same sources, same
    // layout), for the seams that tests replace.
    area::FgZoWrapperImpl& wrapper() {
        return *static_cast<area::FgZoWrapperImpl*>(board_->handle()->wrapper);
    }

    std::int32_t set(std::int32_t id, std::int32_t value) { return board_->set<std::int32_t>(id, value); }
    std::int32_t setDouble(std::int32_t id, double value) { return board_->set<double>(id, value); }
    std::int32_t getInt(std::int32_t id) {
        std::int32_t value = -12345;
        EXPECT_EQ(0, board_->get<std::int32_t>(id, &value)) << id;
        return value;
    }
    double getDouble(std::int32_t id) {
        double value = -12345.0;
        EXPECT_EQ(0, board_->get<double>(id, &value)) << id;
        return value;
    }

    // Design values as text, and values the hardware would set.
    std::string design(const std::string& path) {
        return tavrin5::sim::value(board_->boardIndex(), fullPath(path));
    }
    void hardware(const std::string& path, const std::string& text) {
        ASSERT_EQ(0, tavrin5_sim_setValue(board_->boardIndex(), fullPath(path).c_str(), text.c_str()))
            << path;
    }

    // The design writes since a mark, as "short path=value".
    static std::vector<std::string> writesSince(std::uint64_t mark) {
        std::vector<std::string> writes;
        for (const auto& e : tavrin5::sim::journalSince(mark, TAVRIN5_SIM_WRITE)) {
            writes.push_back(shortPath(e.name) + "=" + e.value);
        }
        return writes;
    }

    // Every SDK-parameter node of the applet's tree by id.
    std::map<std::int32_t, NodeView> nodes() {
        std::map<std::int32_t, NodeView> views;
        area_test::forEachNode(board_->parameterInfo(0), [&views](const area_test::Node& n) {
            if (n.kind == tavrin5::NODE_CATEGORY) return;
            NodeView v;
            v.access = n.access;
            if (n.kind == tavrin5::NODE_UINT32) {
                v.minimum = n.value.uint32Range.min;
                v.maximum = n.value.uint32Range.max;
            } else if (n.kind == tavrin5::NODE_DOUBLE) {
                v.minimum = n.value.doubleRange.min;
                v.maximum = n.value.doubleRange.max;
            }
            views[n.id] = v;
        });
        return views;
    }
    NodeView node(std::int32_t id) { return nodes()[id]; }

private:
    const DeliverableCase& case_;
    std::unique_ptr<tavrin5::host::Board> board_;
};

inline const DeliverableCase& velmora() {
    return areaDeliverables[0];
}
inline const DeliverableCase& durnast() {
    return areaDeliverables[2];
}

}  // namespace orbi::test
