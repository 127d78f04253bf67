/*
 * Checks how a blossom is chosen for the home screen, from a list that shows one at a time, and
 * that refreshing an unchanged garden costs no drawing.
 */
#include "garden/GardenFixture.h"

namespace {

using HomeFlower = GardenFixture;

TEST_F(HomeFlower, TheListShowsOneBlossomAtATimeAndClosesOnTheBackKey) {
    Launch();
    HaveBlossoms(3);
    const FlowerList blossoms = Garden().GetUserFlowers(FlowerState::Blossom);
    Garden().ShowAtHome(*blossoms[0]);
    Settle();
    const auto openList = [this] {
        Tap("choose_flower");
        Wait(0.5);
    };
    const auto captions = [this] {
        std::vector<std::string> texts;
        for (const Element& element : Elements()) {
            if (element.name == "home_flower_toggle") texts.push_back(element.text);
        }
        return texts;
    };

    openList();
    Back();
    Wait(0.5);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(captions().empty());

    openList();
    EXPECT_FALSE(IsTappable("tab_daily"));
    // Three rows share this name, and the tap reaches the last, which is blossoms[2]. Choosing it
    // takes the place of blossoms[0], so a single row reads Cancel; tapping that row again leaves
    // no flower at home.
    Tap("home_flower_toggle");
    EXPECT_EQ(Garden().ShowFlowerId(), blossoms[2]->id);
    EXPECT_THAT(captions(), testing::ElementsAre("Show at home", "Show at home", "Cancel"));
    Tap("home_flower_toggle");
    EXPECT_FALSE(Garden().HasShowHome());
    EXPECT_THAT(captions(), testing::Each("Show at home"));
}

TEST_F(HomeFlower, TheRefreshInEveryFrameDrawsNothing) {
    Launch();
    HaveBlossoms(1);
    Garden().ShowAtHome(*Garden().GetUserFlowers(FlowerState::Blossom).at(0));
    SetPool(20);
    Settle();
    Wait(5);
    for (int frame = 0; frame < 90; ++frame) {
        Garden().CallStateChange();
        Wait(1.0 / 60);
        // The waits before the loop let opening animations run out, so anything painted here comes
        // from the state change itself.
        ASSERT_TRUE(Engine::Current().Painted().empty()) << frame;
    }
}

}  // namespace
