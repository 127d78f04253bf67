/*
 * Checks interface animations, queued toasts, the launch page and the starter for routines that
 * are given no component. The tests build a few nodes in the scene, start the action and read the
 * result at moments chosen around a due change. Time moves by Wait and Frame, so those moments can
 * lie close together.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/RoutineStarter.h"
#include "framework/shell/CtrStartPage.h"
#include "framework/toast/Toast.h"
#include "framework/tween/UIAnimation.h"
#include "support/EngineTest.h"

using namespace Pellorin;

namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, StylesShapeTheWayAndReverseComesBack) {
    using enum UIAnimation::Style;
    // The curves are cubic: at half time EaseIn has covered 0.5^3 = 0.125 of the way and EaseOut 1
    // - 0.125 = 0.875. The way back takes another 0.2 seconds.
    for (const auto& [style, halfWay] : {std::pair{Linear, 50.f}, {EaseIn, 12.5f}, {EaseOut, 87.5f}}) {
        Node& node = Scene().AddChild("moved");
        UIAnimation& move = UIAnimation::PositionX(node, 100, 0.2f);
        move.style = style;
        move.loopType = UIAnimation::LoopType::Reverse;
        move.Play();
        Wait(0.1f);
        EXPECT_NEAR(node.Position().x, halfWay, 0.01);
        Wait(0.3f);
        EXPECT_EQ(node.Position().x, 0);
    }
}

TEST_F(AnimationTest, ASecondTweenTakesOverTheFirstAndIgnoresTheSleepBeforeIt) {
    CanvasGroup& group = Scene().Group();
    int finishes = 0;
    UIAnimation& first = UIAnimation::Alpha(group, 0, 100);
    first.OnAnimationFinished = [&](Node&) { ++finishes; };
    first.Play();
    Engine::Current().onKeyDown.Subscribe(group,
                                          [&](platform::Key) { UIAnimation::Alpha(group, 1, 0.5f, 0.2f).Play(); });
    Engine::Current().Post({.type = platform::InputEvent::Type::KeyDown});
    // One frame of five seconds, with the key handled in it. Were those seconds charged to the new
    // fade of 0.2 seconds, it would be over; it must still stand at its start, 1.
    Engine::Current().Frame(5);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(Engine::Current().SecondsUntilBusy(), 0);

    Wait(0.2f);
    EXPECT_EQ(group.Alpha(), 0.5f);
    // The first animation had 100 seconds to run, so its one finish comes from the takeover and
    // not from its own time.
    EXPECT_EQ(finishes, 1);
    // The animation component is gone from the node once its work is done.
    EXPECT_EQ(Scene().Get<UIAnimation>(), nullptr);
}

TEST_F(AnimationTest, ToastsTakeTurnsEvenWhenAskedForBeforeTheFirstFrame) {
    Node& node = Scene().AddChild("toast");
    auto& text = node.AddChild("text").Add<Text>();
    auto& icon = node.AddChild("icon").Add<Image>(Picture{});
    node.Add<Toast>({.toastIcons = {"icons/info", "icons/medal"}, .msgContent = &text, .toastIcon = &icon});
    Toast::Instance()->ShowToast("first", Toast::ToastType::WarningText);
    Toast::Instance()->ShowToast("second", Toast::ToastType::Achievement);
    // A toast's turn lasts less than 2.7 seconds: at 2.4 the first still stands, at 2.7 the second
    // has replaced it, and at 5.4 the node is switched off.
    Wait(2.4f);
    EXPECT_EQ(text.GetText(), "first");
    EXPECT_EQ(node.Position().y, Toast::SHOWN_Y);
    Wait(0.3f);
    EXPECT_EQ(text.GetText(), "second");
    EXPECT_EQ(icon.GetSprite().path, "icons/medal");
    Wait(2.7f);
    EXPECT_EQ(text.GetText(), "");
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(AnimationTest, TheLaunchPageShowsOneIconAndThenLoadsMain) {
    Engine::Current().RegisterScene("Main", [](Node&) {});
    auto& killerIcon = Scene().AddChild("killer").Add<Image>();
    Scene().Add<CtrStartPage>({&Scene().Group(), &Scene().AddChild("icon").Add<Image>(), &killerIcon});
    Wait(1.4f);
    EXPECT_EQ(Scene().Group().Alpha(), 1);
    // Read before the load, which destroys this scene and the icon with it.
    EXPECT_FALSE(killerIcon.GetNode().ActiveSelf());
    Wait(0.3f);
    EXPECT_NE(Engine::Current().SceneName(), "Main");
    Wait(0.1f);
    EXPECT_EQ(Engine::Current().SceneName(), "Main");
}

Routine Pause() {
    co_await Seconds(0.1f);
}

TEST_F(AnimationTest, AStartedRoutineLeavesNoNodeBehind) {
    RoutineStarter::Start(Pause());
    Frame();
    // The one child is the helper node that carries the routine; it goes when the routine ends.
    EXPECT_EQ(Scene().ChildCount(), 1);
    Wait(0.1f);
    EXPECT_EQ(Scene().ChildCount(), 0);
}

}  // namespace
