/*
 * Checks screens and popups together: the back stack, the Escape key, transitions that overlap,
 * and popups opened or closed from within callbacks. The fixture adds a screen manager and a popup
 * manager to the scene, and the tests register their own screens and popups with them. Screens
 * need a frame after registering before main is up as the first one. Where an animation matters,
 * the waits are chosen to land in the middle of it or past its end.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/AdFacade.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "support/EngineTest.h"

using namespace Pellorin;

namespace {

using Ids = std::vector<std::string>;
using Transition = Screen::TransitionInfo;

const Transition QUICK_FADE{.animate = true, .animationDuration = 0.1f};
const Transition SLOW_SWIPE{.animate = true, .animationType = Transition::Type::Swipe, .animationDuration = 0.5f};

struct ScriptedPopup final : Popup {
    void OnShowing(const PopupData&) override {
        if (whenShowing) whenShowing();
    }
    // Runs inside OnShowing, so a test can call a popup or the manager again while a show is still
    // under way.
    Action whenShowing;
};

// Counts shows and hides in one total, so a request from a second screen would be seen whichever
// kind it was.
struct FakeAds final : Component, IAdFacade {
    bool IsInitialized() const override { return initialized; }
    bool AreBannerAdsEnabled() const override { return true; }
    void ShowBannerAd() override { ++requests; }
    void HideBannerAd() override { ++requests; }

    bool initialized = false;
    int requests = 0;
};

class NavigationTest : public EngineTest {
protected:
    Screen& AddScreen(const std::string& id, Transition show = {}, Transition hide = {}) {
        auto& added = Scene().AddChild(id).Add<Screen>();
        added.Configure({.id = id, .showTransition = show, .hideTransition = hide});
        screens.Register(added);
        return added;
    }

    ScriptedPopup& AddPopup(const std::string& id, bool closesOnBack = true) {
        Node& node = Scene().AddChild(id);
        auto& popup = node.Add<ScriptedPopup>();
        popup.Configure({closesOnBack, 0.2f, Popup::AnimType::Zoom, Ease::OutBack, &node.AddChild("body")});
        popups.Register(id, popup);
        return popup;
    }

    ScreenManager& screens = Scene().Add<ScreenManager>();
    PopupManager& popups = Scene().Add<PopupManager>();
};

TEST_F(NavigationTest, TheBackKeyClosesAPopupThenGoesBackThenAsksToQuit) {
    for (const char* id : {"main", "game", "stats"}) AddScreen(id);
    AddPopup("quit_popup");
    Popup& stubborn = AddPopup("stubborn", false);
    Frame();
    // Showing game while it is current adds nothing to the back stack. The unknown id is logged
    // and leaves stats as the current screen.
    for (const char* id : {"game", "game", "stats", "nowhere"}) screens.Show(id);
    EXPECT_TRUE(log.TakeError("nowhere"));
    EXPECT_EQ(screens.BackStack(), (Ids{"main", "game"}));

    popups.Show("stubborn");
    Press(platform::Key::Escape);
    EXPECT_TRUE(popups.IsShown("stubborn"));
    EXPECT_EQ(screens.CurrentScreenId(), "stats");
    stubborn.Hide(true);

    Press(platform::Key::Escape);
    EXPECT_EQ(screens.BackStack(), Ids{"main"});
    // The back stack holds main but no longer stats, so this ends at main.
    screens.BackTo("stats");
    EXPECT_EQ(screens.CurrentScreenId(), "main");
    Press(platform::Key::Escape);
    EXPECT_EQ(popups.ActivePopupIds(), Ids{"quit_popup"});
    Press(platform::Key::Escape);
    EXPECT_EQ(popups.ActivePopupIds(), Ids{});
}

TEST_F(NavigationTest, ASlowHideNeitherTakesTouchesNorSpoilsTheNextShow) {
    Screen& home = AddScreen("main", QUICK_FADE, SLOW_SWIPE);
    Screen& game = AddScreen("game", QUICK_FADE, SLOW_SWIPE);
    Frame();
    EXPECT_EQ(home.CG().Alpha(), 1);
    EXPECT_EQ(game.CG().Alpha(), 0);

    screens.Show("game");
    Wait(0.25f);
    // Halfway through the 0.5 s swipe across a width of 1080, home has moved by 540.
    EXPECT_NEAR(home.RectT().Position().x, -540, 1);
    EXPECT_FALSE(home.CG().BlocksTouches());

    // Shows home again while its own swipe out has 0.25 s left. That swipe has to stop here, or it
    // would go on moving home away from 0.
    screens.Back();
    Wait(1);
    EXPECT_EQ(home.RectT().Position().x, 0);
    EXPECT_EQ(home.CG().Alpha(), 1);
    EXPECT_TRUE(home.CG().BlocksTouches());
    EXPECT_EQ(game.RectT().Position().x, 1080);
    EXPECT_EQ(game.CG().Alpha(), 0);
}

TEST_F(NavigationTest, OnlyTheCurrentScreenSetsTheBannerWhenTheAdsComeUp) {
    auto& ads = Scene().Add<FakeAds>();
    RunWide<AdFacadeSlot>().Fill(ads);
    AddScreen("main");
    AddScreen("game");
    Frame();
    screens.Show("game");
    ads.initialized = true;
    // Showing game asked for nothing, as the ads were not up. Now game alone makes its request; if
    // main answered too, the count would be 2.
    RunWide<AdFacadeSlot>().onInitialized.Raise();
    EXPECT_EQ(ads.requests, 1);
}

TEST_F(NavigationTest, APopupAnswersItsFirstCallerOnce) {
    AddScreen("main");
    Popup& popup = AddPopup("ask");
    Ids answers;
    popups.Show("ask", {}, [&](bool, const PopupData& out) { answers.push_back(out.Get<std::string>(0)); });
    popups.Show("ask", {}, [&](bool, const PopupData&) { answers.push_back("second caller"); });
    Wait(0.1f);
    // Comes 0.1 s into the 0.2 s opening. The second call finds the popup already hiding, so its
    // answer is dropped.
    popup.HideWithAction("yes");
    popup.HideWithAction("again");
    Wait(0.3f);
    EXPECT_EQ(answers, Ids{"yes"});
    EXPECT_EQ(popup.GetState(), Popup::State::Hidden);

    popups.Show("ask");
    Wait(0.2f);
    EXPECT_EQ(popup.GetState(), Popup::State::Shown);
}

TEST_F(NavigationTest, TheStackMatchesWhatIsDrawnWhateverTheCallbacksDo) {
    ScriptedPopup& inner = AddPopup("inner");
    ScriptedPopup& outer = AddPopup("outer");
    AddPopup("next");
    outer.whenShowing = [&] { popups.Show("inner"); };
    // This callback runs while CloseAllPopup is at work, and the popup it opens has to outlive
    // that call.
    popups.Show("outer", {}, [&](bool, const PopupData&) { popups.Show("next"); });
    EXPECT_EQ(popups.ActivePopupIds(), (Ids{"outer", "inner"}));
    EXPECT_GT(inner.GetNode().SiblingIndex(), outer.GetNode().SiblingIndex());

    popups.CloseAllPopup();
    EXPECT_EQ(popups.ActivePopupIds(), Ids{"next"});

    // Hides the popup from within its own show, which must not leave it on the stack afterwards.
    inner.whenShowing = [&] { inner.Hide(false, PopupData(1)); };
    popups.Show("inner", {}, [](bool, const PopupData& out) { out.Get<float>(0); });
    EXPECT_TRUE(log.TakeError("Value 0 was read as float, but it is of type int"));
    EXPECT_EQ(popups.ActivePopupIds(), Ids{"next"});
    EXPECT_EQ(inner.GetState(), Popup::State::Hidden);
}

}  // namespace
