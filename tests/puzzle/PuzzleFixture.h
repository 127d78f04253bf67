#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

// A machine with a fixed clock and seed. The test fails on any logged error that it did not take.
class PuzzleFixture : public testing::Test {
protected:
    static constexpr double START_TIME = 1'800'000'000.25;

    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TempFolder folder;
    platform::ManualClock clock{START_TIME};
    platform::Platform machine{{.folders = platform::Folders::Under(folder.Path()), .seed = 1, .clock = &clock}};

private:
    std::vector<std::string> errors;
    Log::Listener listener{[this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    }};
};
