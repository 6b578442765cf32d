// An area-scan deliverable started on the simulated board for the trigger tests: design values and
// writes by their short trigger paths, nodes of the applet's parameter-information tree by id.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "applets/area/fg_zo_wrapper_impl.h"
#include "applets/common/sdk_ids.h"
#include "sim/tavrin5/sim_control.h"
#include "tests/applets/area_board.h"
#include "tests/common/design_description.h"
#include "tests/common/started_wrapper.h"
#include "tests/deliverables/area_fixture.h"

namespace orbi::test {

using namespace orbi::common;
using namespace orbi::area;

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

// What a node of either tree shows of itself (the library's tree through the export, or the tree of
// a wrapper built in this program: the same record under two names).
template <typename Node>
void viewNodes(const Node* newest, std::map<std::int32_t, NodeView>& views) {
    std::vector<const Node*> tops;  // oldest first: the build order
    for (const Node* top = newest; top != nullptr; top = top->nextTopLevel) tops.insert(tops.begin(), top);
    for (const Node* top : tops) {
        const std::function<void(const Node&)> visit = [&](const Node& n) {
            if (n.kind == tavrin5::NODE_CATEGORY) {
                for (std::int32_t i = 0; i < n.value.category.childCount; ++i)
                    visit(*n.value.category.children[i]);
                return;
            }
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
        };
        visit(*top);
    }
}

class TriggerBoard {
public:
    // Where the board is started: through the library's exports (without or with the start-up
    // defaults), or as a wrapper built in this program and started in the same steps, whose seams a
    // test may replace.
    enum class Start { Library, LibraryWithDefaults, InProgram };

    explicit TriggerBoard(const DeliverableCase& c, Start start = Start::Library) : case_(c) {
        if (start == Start::Library) {
            board_ = startBoard(libraryOf(c));
        } else if (start == Start::LibraryWithDefaults) {
            board_ = startBoardWithDefaults(libraryOf(c));
        } else {
            local_ = std::make_unique<StartedWrapper<area::FgZoWrapperImpl>>(c.definition(), boardIndex(), 1);
            EXPECT_EQ(0, local_->error());
        }
    }
    ~TriggerBoard() {
        board_.reset();
        local_.reset();
        tavrin5_sim_reset();
    }
    TriggerBoard(const TriggerBoard&) = delete;
    TriggerBoard& operator=(const TriggerBoard&) = delete;

    bool started() const { return board_ != nullptr || (local_ != nullptr && local_->error() == 0); }
    std::uint32_t boardIndex() const { return 0; }
    const DeliverableCase& deliverable() const { return case_; }
    // The wrapper of a board started in this program.
    area::FgZoWrapperImpl& wrapper() { return **local_; }

    std::int32_t set(std::int32_t id, std::int32_t value) { return setTyped(id, &value, VALUE_INT32); }
    std::int32_t setDouble(std::int32_t id, double value) { return setTyped(id, &value, VALUE_DOUBLE); }
    std::int32_t getInt(std::int32_t id) {
        std::int32_t value = -12345;
        EXPECT_EQ(0, getTyped(id, &value, VALUE_INT32)) << id;
        return value;
    }
    double getDouble(std::int32_t id) {
        double value = -12345.0;
        EXPECT_EQ(0, getTyped(id, &value, VALUE_DOUBLE)) << id;
        return value;
    }

    // Design values as text, and values the hardware would set.
    std::string design(const std::string& path) { return tavrin5::sim::value(boardIndex(), fullPath(path)); }
    void hardware(const std::string& path, const std::string& text) {
        ASSERT_EQ(0, tavrin5_sim_setValue(boardIndex(), fullPath(path).c_str(), text.c_str())) << path;
    }

    // Every scalar and string value of the design that the deliverable's applet image describes.
    std::vector<std::string> wholeDesign() const {
        const auto& image = case_.definition().appletImage;
        return designValues(boardIndex(), describedDesign(std::string(
                                              reinterpret_cast<const char*>(image.data), image.size)));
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
        if (board_ != nullptr) {
            viewNodes(board_->parameterInfo(0), views);
        } else {
            viewNodes((**local_).getParameterInfo(0), views);
        }
        return views;
    }
    NodeView node(std::int32_t id) { return nodes()[id]; }

private:
    static constexpr std::int32_t VALUE_INT32 = 1, VALUE_DOUBLE = 5;
    std::int32_t setTyped(std::int32_t id, const void* value, std::int32_t type) {
        if (board_ != nullptr) return board_->setRaw(id, value, type);
        return (*local_)->setParameterWithType(id, value, 0, type);
    }
    std::int32_t getTyped(std::int32_t id, void* value, std::int32_t type) {
        if (board_ != nullptr) return board_->getRaw(id, value, type);
        return (*local_)->getParameterWithType(id, value, 0, type);
    }

    const DeliverableCase& case_;
    std::unique_ptr<tavrin5::host::Board> board_;
    std::unique_ptr<StartedWrapper<area::FgZoWrapperImpl>> local_;
};

inline const DeliverableCase& velmora() {
    return areaDeliverables[0];
}
inline const DeliverableCase& durnast() {
    return areaDeliverables[2];
}

}  // namespace orbi::test
