/*
 * Follows the home screen over wins, returns from games, restarts and new days. What it shows
 * depends on state of different lifetimes: EarnedGrowth and PlayCounters belong to a run, while
 * the rating and the task dot also remember across a restart. The tests therefore check the same
 * thing again after another visit, a Restart or a skipped day. Popups are cleared between steps,
 * because one left open would cover the buttons tapped next.
 */
#include "engine/Engine.h"
#include "garden/EarnedGrowth.h"
#include "play/GameTest.h"
#include "play/PlayCounters.h"

namespace {

using namespace Playing;

class HomeScreen : public GameTest {
protected:
    void WinAndGoHome(const std::string& groupId) {
        StartGame(*this, groupId);
        Win();
        Tap("complete_home");
    }
};

TEST_F(HomeScreen, AWinsGrowthRisesOverTheGardenOnceAndTheNextVisitShowsNothing) {
    LaunchPastFirstRun(*this);
    WinAndGoHome("hard");
    WaitUntil([this] { return IsVisible("earned_growth"); }, 1);
    EXPECT_EQ(TextOf("earned_growth"), "+2");
    // Showing the points also takes them out of EarnedGrowth, and this is what keeps the next
    // visit from showing them again.
    EXPECT_EQ(RunWide<EarnedGrowth>().FlowerGrowVal, 0);
    Wait(2);
    EXPECT_FALSE(IsVisible("earned_growth"));

    ClearPopups(*this);
    Tap("tab_stats");
    Tap("tab_home");
    // Looks at single frames for one second, since a label that flashed up briefly would escape a
    // check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        Wait(1.0 / 60);
        ASSERT_FALSE(IsVisible("earned_growth"));
    }
}

TEST_F(HomeScreen, TheRatingIsOfferedAfterTheSecondWinOfARunAndNeverAgain) {
    // One letter for each return home: "R" where the rating was offered.
    const auto offersOverTwoWins = [this] {
        std::string offers;
        for (int win = 0; win < 2; ++win) {
            WinAndGoHome("4x4");
            Wait(0.5);
            offers += TopPopup() == "rate_us_popup" ? "R" : "-";
            ClearPopups(*this);
        }
        return offers;
    };
    LaunchPastFirstRun(*this);
    // The first pair shows that one win is not enough. The later pairs show that the offer is
    // remembered, first within the run and then across a restart.
    EXPECT_EQ(offersOverTwoWins(), "-R");
    EXPECT_EQ(offersOverTwoWins(), "--");
    Restart();
    ClearPopups(*this);
    EXPECT_EQ(offersOverTwoWins(), "--");
}

TEST_F(HomeScreen, TheTaskDotGreetsTheFirstVisitOfADayAndThenWaitsForAReward) {
    const auto dotShows = [] {
        return Engine::Current().SceneRoot().Find("daily_tasks")->Find("red_dot")->ActiveInHierarchy();
    };
    LaunchPastFirstRun(*this);
    EXPECT_TRUE(dotShows());
    Tap("daily_tasks");
    ClearPopups(*this);
    EXPECT_FALSE(dotShows());
    Restart();
    EXPECT_FALSE(dotShows());

    Skip(24 * 60 * 60);
    Restart();
    EXPECT_TRUE(dotShows());
}

TEST_F(HomeScreen, EveryThirdReturnFromAGameCountsForAnInterstitialUntilAWinStartsTheCountAgain) {
    const auto returns = [] { return RunWide<Pellorin::Sudoku::PlayCounters>().mainShowCounter; };
    const auto playAndReturn = [this] {
        Tap("continue");
        Wait(0.5);
        GoHome();
    };
    LaunchPastFirstRun(*this);
    StartGame(*this, "4x4");
    GoHome();
    Tap("tab_stats");
    Tap("tab_home");
    // The visit to the statistics tab is no return from a game and leaves the count at 1. The
    // second return makes it 2, and the third sets it back to 0.
    EXPECT_EQ(returns(), 1);
    playAndReturn();
    EXPECT_EQ(returns(), 2);
    playAndReturn();
    EXPECT_EQ(returns(), 0);

    playAndReturn();
    EXPECT_EQ(returns(), 1);
    Tap("continue");
    WaitUntilPlaying(*this);
    Win();
    Tap("complete_home");
    // The count stood at 1 before the win. A plain return would make it 2; the win clears it
    // first, and this return is then the first of a new count.
    EXPECT_EQ(returns(), 1);
}

TEST_F(HomeScreen, TheBarFollowsTheScreenAndSelectsNoTabForTheCupList) {
    const auto selectable = [this] {
        std::string tabs;
        for (const char* tab : {"tab_home", "tab_daily", "tab_stats", "tab_achievement"})
            tabs += IsTappable(tab) ? "+" : "-";
        return tabs;
    };
    LaunchPastFirstRun(*this);
    // The tab of the screen in view cannot be tapped, so the minus marks the selected one. The cup
    // list belongs to no tab and leaves all four open.
    EXPECT_EQ(selectable(), "-+++");
    Tap("tab_daily");
    Wait(0.5);
    EXPECT_EQ(selectable(), "+-++");
    Tap("cups");
    Wait(0.5);
    EXPECT_EQ(ScreenId(), "cuplist");
    EXPECT_EQ(selectable(), "++++");
    Back();
    Wait(0.5);
    EXPECT_EQ(selectable(), "+-++");

    Tap("tab_home");
    StartGame(*this, "4x4");
    EXPECT_FALSE(IsVisible("tab_home"));
}

}  // namespace
