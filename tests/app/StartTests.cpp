/*
 * Checks how long the launch page stays before the main scene takes over, and that the log file
 * still takes lines written while the app is being destroyed.
 */
#include <gmock/gmock.h>

#include "app/App.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/AppTest.h"

namespace {

using StartTest = AppTest;

TEST_F(StartTest, TheLaunchPageGivesWayToMainAfterItsTime) {
    Start();
    EXPECT_EQ(SceneName(), "Launch");
    EXPECT_EQ(ScreenId(), "");
    // The page still stands after 1.7 s and is gone after 1.8 s, which pins the change to a tenth
    // of a second.
    Wait(1.7);
    EXPECT_EQ(SceneName(), "Launch");
    Wait(0.1);
    EXPECT_EQ(SceneName(), "Main");
}

/// A desktop whose threads have a last word as it goes, as an opener's watcher may.
class LastWordsDesktop final : public platform::Desktop {
public:
    ~LastWordsDesktop() override { Log::Info("The desktop goes"); }
    bool OpenUrl(const std::string&) override { return false; }
    bool OpenFile(const std::string&) override { return false; }
    bool CopyToClipboard(const std::string&) override { return false; }
};

TEST(AppLog, TakesTheLinesOfThePlatformThatGoesBeforeIt) {
    TempFolder folder;
    platform::ManualClock clock(0);
    {
        // The inner block ends the app, and with it the desktop, before the log file is read.
        const App app({.folders = platform::Folders::Under(folder.Path()),
                       .clock = &clock,
                       .desktop = std::make_unique<LastWordsDesktop>()});
    }
    EXPECT_THAT(platform::files::Read(folder.Path() + "/log/sudoku.log").value_or(""),
                testing::HasSubstr("The desktop goes"));
}

}  // namespace
