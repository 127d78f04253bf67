#include "garden/EarnedGrowth.h"
#include "play/GameTest.h"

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
    EXPECT_EQ(RunWide<EarnedGrowth>().FlowerGrowVal, 0);
    Wait(2);
    EXPECT_FALSE(IsVisible("earned_growth"));

    ClearPopups(*this);
    Tap("tab_stats");
    Tap("tab_home");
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
    EXPECT_EQ(offersOverTwoWins(), "-R");
    EXPECT_EQ(offersOverTwoWins(), "--");
    Restart();
    ClearPopups(*this);
    EXPECT_EQ(offersOverTwoWins(), "--");
}

}  // namespace
