/*
 * Drives the switch, the progress bar, the progress ring and the line through touches and passing
 * time, then checks knob positions, sizes, rotations and drawn pixels. The fixture supplies a
 * track with a knob as its child, which the switch, bar and ring tests use as their moving parts.
 * Switch tests also collect each reported value, so they check both where the knob ends and how
 * often a change was announced.
 */
#include "engine/ui/Image.h"
#include "framework/widgets/ProgressBar.h"
#include "framework/widgets/ProgressRing.h"
#include "framework/widgets/ToggleSlider.h"
#include "framework/widgets/UILine.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin;
using Input = platform::InputEvent::Type;

/// The track runs from x = 100 to x = 500.
class WidgetTest : public EngineTest {
protected:
    ToggleSlider& AddSwitch(bool followsFinger) {
        auto& slider = track.Add<ToggleSlider>({.handle = &knob,
                                                .handleSlideArea = &track,
                                                .handleAnimSpeed = 0.5f,
                                                .handleFollowsMouse = followsFinger,
                                                .handleColorGraphic = &knob.Add<Image>(),
                                                .handleOffColor = Color::Black()});
        slider.OnValueChanged = [this](bool on) { reports.push_back(on); };
        knob.Add<ToggleSliderHandle>();
        return slider;
    }

    // The knob is a child of the track, so the track must be declared, and thus built, first.
    Node& track = Scene().AddChild("track").Place(Anchor::BottomLeft, {100, 0}, {400, 100});
    Node& knob = track.AddChild("knob").Place(Anchor::Center, {}, {100, 100});
    std::vector<bool> reports;
};

TEST_F(WidgetTest, ASwitchKeepsAnEarlyValueAndGoesToTheSideTouched) {
    ToggleSlider& slider = AddSwitch(false);
    slider.SetToggle(false, false);
    // x = 200 is left of the track's centre at 300. The switch is already off, and a touch on that
    // side must leave it off, where a plain toggle would turn it on.
    Tap({200, 50});
    EXPECT_EQ(knob.Position().x, -200);

    Point(Input::PointerDown, {400, 50});
    EXPECT_TRUE(slider.IsOn());
    Wait(0.25f - FRAME);
    // Halfway through the 0.5 seconds the knob has covered 0.875 of its way, which is a cubic
    // ease-out: 1 - 0.5³. From -200 that is -200 + 0.875 * 400 = 150. The colour follows the same
    // curve up from black.
    EXPECT_NEAR(knob.Position().x, 150, 0.1f);
    EXPECT_NEAR(knob.GetGraphic()->GetColor().r, 0.875f, 0.001f);

    slider.SetToggle(false, false);
    // A repeated call with the same value is reported again, hence the two values of false at the
    // end of the list.
    slider.SetToggle(false, false);
    Wait(1);
    EXPECT_EQ(knob.Position().x, -200);
    EXPECT_EQ(reports, (std::vector{false, true, false, false}));
}

TEST_F(WidgetTest, AFollowingKnobSwitchesOnlyWhenLetGo) {
    ToggleSlider& slider = AddSwitch(true);
    Point(Input::PointerDown, {520, 50});
    Point(Input::PointerMove, {200, 50});
    // The knob's position counts from the track's centre, so a finger at 200 puts it at 200 - 300
    // = -100.
    EXPECT_FLOAT_EQ(knob.Position().x, -100);
    // Pausing the app ends the touch without a release. The knob must be at its end at once, as no
    // time passes before the check.
    Point(Input::Paused, {});
    EXPECT_TRUE(slider.IsOn());
    EXPECT_EQ(knob.Position().x, 200);

    Drag({500, 50}, {200, 50});
    Wait(0.5f);
    EXPECT_EQ(knob.Position().x, -200);
    EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(WidgetTest, ABarKeepsAProgressUntilItIsActiveAndAnimatesAfterItsDelay) {
    auto& bar = track.Add<ProgressBar>({.barFillArea = &track, .bar = &knob});
    // Set before the bar has run a frame, and then the track is inactive, so the value must be
    // held and applied on activation.
    bar.SetProgress(1.5f);
    track.SetActive(false);
    Frame();
    EXPECT_EQ(knob.Size().x, 100);
    track.SetActive(true);
    Frame();
    // The width grows from 60 at progress 0 to the track's 400 at progress 1, and it is not
    // capped: 60 + 1.5 * 340 = 570.
    EXPECT_EQ(knob.Size().x, 570);

    bar.SetProgressAnimated(0, 1, 1, 0.5f);
    // Still within the delay of 0.5 seconds, so the bar shows the start value, 0. At one second,
    // half of the animation's one second has passed: 60 + 0.5 * 340 = 230.
    Wait(0.25f);
    EXPECT_EQ(knob.Size().x, 60);
    Wait(0.75f);
    EXPECT_NEAR(knob.Size().x, 230, 0.1f);
}

TEST_F(WidgetTest, ARingTurnsOneHalfAfterTheOther) {
    auto& ring = Scene().Add<ProgressRing>({.firstHalf = &track, .secondHalf = &knob});
    // The first half turns from 180 to 0 degrees while progress goes to 0.5, and only then does
    // the second do the same. At 0.75 the first is done and the second has 90 left.
    for (const auto& [progress, angles] : {std::pair{0.25f, Vec2{90, 180}}, {0.75f, {0, 90}}, {1, {0, 0}}}) {
        ring.SetProgress(progress);
        EXPECT_EQ((Vec2{track.Rotation(), knob.Rotation()}), angles) << progress;
    }
}

TEST_F(WidgetTest, ALineHasRoundEndsAndFillsTheOutsideOfEachTurn) {
    auto& line = Scene().AddChild("line").SetPivot(Anchor::BottomLeft).Add<UILine>({.thickness = 80});
    line.SetPoints({{200, 200}, {600, 200}, {600, 200}, {600, 600}, {900, 600}});
    Frame();
    const auto isInked = [&](Vec2 point) {
        const Vec2 pixel = Engine::Current().CanvasToPixels().Apply(point);
        // Leaves out the top byte and accepts pure white only, so the test points must stay clear
        // of smoothed edges.
        return (screen.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & 0xffffff) == 0xffffff;
    };
    // The doubled point is dropped; it would make a segment with no direction.
    EXPECT_EQ(line.LinePoints().size(), 4u);
    // The end points lie 60 beyond the line, so the thickness of 80 reaches out to each side, not
    // 40.
    for (const Vec2 point : {Vec2{140, 200}, {640, 160}, {560, 640}, {960, 600}})
        EXPECT_TRUE(isInked(point)) << point.x;
    // Each point is 72 off in both x and y, about 102 from its end or corner. That is outside a
    // round shape of radius 80 but inside a square one.
    for (const Vec2 point : {Vec2{128, 272}, {672, 128}, {528, 672}}) EXPECT_FALSE(isInked(point)) << point.x;
}

}  // namespace
