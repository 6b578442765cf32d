// The logging dispatcher in capture mode for a test program that runs wrappers in-process: register
// LogCapture as a global test environment, so that it is installed before the logging service
// looks for it (once per process).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/common/travenne_capture.h"

class LogCapture : public ::testing::Environment {
public:
    using Line = orbi::test::CapturedLine;

    void SetUp() override {
        travenne_ = std::make_unique<orbi::test::TravenneCapture>();
        travenne_->capture(true);
    }

    void clear() { travenne_->clear(); }
    std::vector<Line> lines() const { return travenne_->lines(); }

private:
    std::unique_ptr<orbi::test::TravenneCapture> travenne_;
};
