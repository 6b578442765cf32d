// Eight threads on one board at once: typed gets and sets, handed-out strings, the GenApi document
// and the look-ups give what they give on one thread (run under the tsan preset, races fail too).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/error_codes.h"
#include "tests/deliverables/area_fixture.h"

namespace orbi::test {
namespace {

using tavrin5::ParameterInfoNode;

// The id of the first node below node whose name contains the piece; 0 when none has.
std::int32_t idOfNode(const ParameterInfoNode* node, const char* piece) {
    for (; node != nullptr; node = node->nextTopLevel) {
        std::vector<const ParameterInfoNode*> work{node};
        while (!work.empty()) {
            const ParameterInfoNode* n = work.back();
            work.pop_back();
            if (n->name != nullptr && std::strstr(n->name, piece) != nullptr &&
                n->kind != tavrin5::NODE_CATEGORY)
                return n->id;
            if (n->kind != tavrin5::NODE_CATEGORY) continue;
            for (std::int32_t i = 0; i < n->value.category.childCount; ++i)
                work.push_back(n->value.category.children[i]);
        }
    }
    return 0;
}

TEST(AreaThreads, EightThreadsOnOneBoardSeeWhatOneThreadSees) {
    ScopedEnv dzoa("ORBI_ENABLE_DZOA", "Yes");
    auto board = startBoard(libraryOf(areaDeliverables[0]), 5);
    ASSERT_NE(nullptr, board);
    tavrin5::host::Board& b = *board;
    const std::int32_t width = idOfNode(b.parameterInfo(), "Process0_Buffer_0_XLength");
    const std::int32_t uid = idOfNode(b.parameterInfo(), "AppletProperties_AppletUid");
    ASSERT_GT(width, 2000000);
    ASSERT_GT(uid, 2000000);

    // Each step gives a text that must be the same on every thread and in every round.
    const std::vector<std::function<std::string(std::uint32_t)>> steps = {
        // The applet's own parameters: a cached one, a constant string handed out, and a setter
        // that switches another node's access while other threads build the GenApi document.
        [&](std::uint32_t) {
            std::int32_t value = 0;
            const std::int32_t result = b.get("FG_NR_OF_PROCESSES", &value);
            return std::to_string(result) + "/" + std::to_string(result == 0 ? value : 0);
        },
        [&](std::uint32_t) {
            const std::int32_t set = b.set("FG_TIMEOUT", std::int32_t{5000});
            std::int32_t read = 0;
            const std::int32_t get = b.get("FG_TIMEOUT", &read);
            return std::to_string(set) + "/" + std::to_string(get) + "/" + std::to_string(read);
        },
        [&](std::uint32_t) {
            std::string text;
            const std::int32_t result = b.getAllocated("FG_HAP_FILE", &text);
            return std::to_string(result) + ":" + text;
        },
        [&](std::uint32_t) {
            const std::int32_t set = b.set("FG_DEBUGSOURCE", std::int32_t{1});
            std::int32_t read = 0;
            const std::int32_t get = b.get("FG_DEBUGSOURCE", &read);
            return std::to_string(set) + "/" + std::to_string(get) + "/" + std::to_string(read);
        },
        [&](std::uint32_t) {
            // Every thread writes the same value, so every read sees it.
            const std::int32_t set = b.set(width, 1024u);
            std::uint32_t read = 0;
            const std::int32_t get = b.get(width, &read);
            return std::to_string(set) + "/" + std::to_string(get) + "/" + std::to_string(read);
        },
        [&](std::uint32_t) {
            std::string text;
            const std::int32_t result = b.getAllocated(uid, &text);
            return std::to_string(result) + ":" + text;
        },
        [&](std::uint32_t) {
            std::uint32_t size = 0;
            if (b.fn().Fg_getParameterInfoXML(b.handle(), 0, nullptr, &size) != 0) return std::string("size");
            std::vector<char> text(size);
            if (b.fn().Fg_getParameterInfoXML(b.handle(), 0, text.data(), &size) != 0)
                return std::string("fill");
            return std::to_string(std::strlen(text.data()));
        },
        [&](std::uint32_t) {
            const char* name = b.fn().Fg_getParameterName(b.handle(), 7);
            return std::to_string(b.fn().Fg_getParameterIdByName(b.handle(), "FG_WIDTH")) + "/" +
                   (name != nullptr ? name : "(null)") + "/" +
                   std::to_string(b.fn().Fg_getEventMask(b.handle(), "FG_START_OF_FRAME_CAM_PORT_0")) + "/" +
                   std::to_string(b.fn().Fg_getNrOfParameter(b.handle()));
        },
    };
    std::vector<std::string> expected;
    for (const auto& step : steps) expected.push_back(step(0));
    ASSERT_EQ(expected[0], "0/1");
    ASSERT_EQ(expected[1], "0/0/5000");
    ASSERT_EQ(expected[2], "0:Velmora.hap");
    ASSERT_EQ(expected[3], "0/0/1");
    ASSERT_EQ(expected[4], "0/0/1024");
    ASSERT_EQ(expected[5].rfind("0:", 0), 0u) << expected[5];

    constexpr int kThreads = 8;
    constexpr std::uint32_t kRounds = 200;
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (std::uint32_t round = 0; round < kRounds; ++round) {
                const std::size_t s = (round + static_cast<std::uint32_t>(t)) % steps.size();
                if (steps[s](round) != expected[s]) ++mismatches;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace orbi::test
