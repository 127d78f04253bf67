#include "support/AppTest.h"

namespace {

using StartTest = AppTest;

TEST_F(StartTest, TheLaunchPageGivesWayToMainAfterItsTime) {
    Start();
    EXPECT_EQ(SceneName(), "Launch");
    EXPECT_EQ(ScreenId(), "");
    Wait(1.7);
    EXPECT_EQ(SceneName(), "Launch");
    Wait(0.1);
    EXPECT_EQ(SceneName(), "Main");
}

}  // namespace
