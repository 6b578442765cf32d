// A board of the simulated SDK library on the test design, and helpers for its tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sim/morvik/morvik.h"
#include "sim/tavrin5/sim_control.h"
#include "sim/tavrin5/tavrin5.h"

// Design image that SetUp opens as the runtime; its bytes and size are linked in under C names.
extern "C" const std::uint8_t sim_test_design[];
extern "C" const std::size_t sim_test_design_size;

class SimBoard : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting before opening keeps simulator state from an earlier test out of this one, and
        // the runtime must be open before the board can be initialised against it.
        tavrin5_sim_reset();
        runtime = morvik_openImage(sim_test_design, static_cast<std::uint32_t>(sim_test_design_size), 1);
        ASSERT_NE(runtime, nullptr);
        board = Fg_InitHandleSlaveAware("Test.hap", 0, runtime, 0);
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override {
        if (board) {
            Fg_FreeGrabber(board);
        }
        // The board is freed before the runtime it was opened on.
        morvik_release(runtime);
        tavrin5_sim_reset();
    }
    std::int32_t id(const char* path) { return Fg_getParameterIdByName(board, path); }

    template <typename T>
    std::int32_t set(const char* path, T value, std::int32_t type) {
        // Takes the value by copy so a literal can be passed, and always uses DMA index 0.
        return Fg_setParameterWithType(board, id(path), &value, 0, type);
    }
    template <typename T>
    std::int32_t get(const char* path, T* value, std::int32_t type) {
        return Fg_getParameterWithType(board, id(path), value, 0, type);
    }

    void* runtime = nullptr;
    void* board = nullptr;
};
