#pragma once

#include <gtest/gtest.h>

#include "support/AppDriver.h"
#include "support/LogWatch.h"

/// For tests that play the real app: set `options` or write save files, then `Launch()`. See `AppDriver`.
/// An error line that the test did not take from `log` fails it, those of the final quit included.
class AppTest : public testing::Test, public AppDriver {
protected:
    ~AppTest() override { Quit(); }

    LogWatch log;
};
