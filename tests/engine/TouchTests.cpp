/*
 * Checks which control gets a touch and what presses do to buttons, toggles and sliders. The
 * fixture makes controls of 200 by 200 that add their name to a shared string when clicked. TapAt
 * clears that string, taps and returns it, so an empty result means that no such control clicked.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "support/EngineTest.h"

namespace {

using Input = platform::InputEvent::Type;

class TouchTest : public EngineTest {
protected:
    static constexpr Vec2 INSIDE{100, 100};
    static constexpr Vec2 OUTSIDE{900, 900};

    template <class T = Button>
    T& AddControl(Node& parent, std::string name, Vec2 corner = {}) {
        T& control = parent.AddChild(name).Place(Anchor::BottomLeft, corner, {200, 200}).template Add<T>();
        control.onClick.Subscribe(control, [this, name] { clicked += name; });
        return control;
    }

    std::string TapAt(Vec2 point) {
        clicked.clear();
        Tap(point);
        return clicked;
    }

    std::string clicked;
};

TEST_F(TouchTest, ATapReachesTheTopmostControlThatLetsIt) {
    AddControl(Scene(), "under");
    Node& layer = Scene().AddChild("layer");
    Button& over = AddControl(layer, "over");
    Scene().AddChild("picture").Add<Image>();
    EXPECT_EQ(TapAt(INSIDE), "over");
    EXPECT_EQ(TapAt(OUTSIDE), "");

    over.SetInteractable(false);
    // A disabled control still swallows the touch; the one beneath is reached only when the group
    // stops blocking.
    EXPECT_EQ(TapAt(INSIDE), "");
    over.SetInteractable(true);
    layer.Group().SetInteractable(false);
    EXPECT_EQ(TapAt(INSIDE), "");
    layer.Group().SetBlocksTouches(false);
    EXPECT_EQ(TapAt(INSIDE), "under");

    layer.Group().SetVisible(true);
    layer.Place(Anchor::BottomLeft, {}, {50, 50}).ClipChildren();
    // The layer is now 50 by 50 and clips, so the point at 100 misses the button although the
    // button's own rectangle covers it.
    EXPECT_EQ(TapAt(INSIDE), "under");
    EXPECT_EQ(TapAt({25, 25}), "over");
    over.GetNode().SetScale(0);
    EXPECT_EQ(TapAt({25, 25}), "under");
}

TEST_F(TouchTest, AnInterruptedPressIsNoClick) {
    Button& button = AddControl(Scene(), "button");
    // Hiding comes last, as it leaves the button inactive and a later press would not reach it.
    const std::pair<const char*, Action> interruptions[] = {
        {"slid off", [&] { Point(Input::PointerUp, OUTSIDE); }},
        {"paused", [&] { Point(Input::Paused, {}); }},
        {"hidden", [&] { button.SetActive(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        Point(Input::PointerDown, INSIDE);
        EXPECT_TRUE(button.IsPressed());
        interrupt();
        // A release over the button after the press was broken off must not count as a click.
        Point(Input::PointerUp, INSIDE);
        EXPECT_FALSE(button.IsPressed());
        EXPECT_EQ(clicked, "");
    }

    button.SetActive(true);
    Point(Input::PointerDown, INSIDE);
    button.GetNode().Destroy();
    Point(Input::PointerMove, {150, 150});
    Point(Input::PointerUp, INSIDE);
    EXPECT_EQ(clicked, "");
}

TEST_F(TouchTest, AGroupKeepsExactlyOneToggleOn) {
    auto& group = Scene().Add<ToggleGroup>();
    Toggle& first = AddControl<Toggle>(Scene(), "first");
    Toggle& second = AddControl<Toggle>(Scene(), "second", {800, 800});
    std::string changes;
    for (Toggle* toggle : {&first, &second}) {
        toggle->SetGroup(group);
        toggle->onValueChanged.Subscribe(group, [&, toggle](bool on) {
            changes += (on ? "+" : "-") + toggle->GetNode().Name();
            // This holds inside the callback too: the old toggle goes off before the new one comes
            // on.
            EXPECT_FALSE(first.IsOn() && second.IsOn());
        });
    }
    // The first tap turns "first" on, the second leaves it on because the group does not let go of
    // its active toggle, and the third switches over.
    Tap(INSIDE);
    Tap(INSIDE);
    Tap(OUTSIDE);
    second.SetIsOn(true);
    EXPECT_EQ(changes, "+first-first+second");

    int restyled = 0;
    second.onStateChanged.Subscribe(group, [&] { ++restyled; });
    // Neither toggle reports through onValueChanged here, but "second" still announces its new
    // state through onStateChanged.
    first.SetIsOnWithoutNotify(true);
    EXPECT_EQ(group.ActiveToggle(), &first);
    EXPECT_EQ(restyled, 1);
    EXPECT_EQ(changes, "+first-first+second");
}

TEST_F(TouchTest, ASliderFollowsTheFingerButAGaugeLetsItThrough) {
    AddControl(Scene(), "under");
    Node& track = Scene().AddChild("track").Place(Anchor::BottomLeft, {}, {400, 200});
    Node& fill = track.AddChild("fill");
    auto& slider = track.Add<Slider>({.fill = &fill, .minValue = 10, .maxValue = 50, .interactable = false});
    EXPECT_EQ(TapAt(INSIDE), "under");
    EXPECT_EQ(slider.Value(), 10);

    slider.SetInteractable(true);
    EXPECT_EQ(TapAt(INSIDE), "");
    // 100 of 400 units is a quarter of the way: 10 + 0.25 * 40 = 20, and the fill is 100 wide.
    EXPECT_FLOAT_EQ(slider.Value(), 20);
    EXPECT_FLOAT_EQ(fill.Size().x, 100);
    Drag(INSIDE, OUTSIDE);
    EXPECT_EQ(slider.Value(), 50);
    // A range without width leaves nothing to divide by; the normalized value is 0.
    slider.SetRange(0, 0);
    EXPECT_EQ(slider.NormalizedValue(), 0);
}

}  // namespace
