/*
 * Attaches small helper components to nodes of a running test scene and checks what they leave
 * behind in pixels, positions, sprites and transforms. The tests share one fixture node, and add
 * others where a helper needs a target or a second picture. Components act as frames pass, so each
 * test sets up first, then advances time with a frame, a key press or a wait, and only then looks.
 */
#include <algorithm>

#include "framework/UIElementBase.h"
#include "framework/helpers/BgGradientMult.h"
#include "framework/helpers/ParticleAutoRelease.h"
#include "framework/helpers/ShareImageChioce.h"
#include "framework/helpers/TransformPosToTarget.h"
#include "support/EngineTest.h"

namespace {

class UiHelperTest : public EngineTest {
protected:
    /// Pixels count from the top left of a screen of 270 by 480.
    int GreyAt(int x, int y) { return static_cast<int>(screen.At(x, y) & 0xff); }

    Node& node = Scene().AddChild("node");
};

// Row 359 lies three quarters of the way down from the black top. The S curve 3t² - 2t³ gives
// 0.844 at t = 0.75, and 0.844 of 255 is 215; a straight ramp would give 191.
TEST_F(UiHelperTest, TheDefaultGradientDarkensUpwardAlongAnS) {
    node.Add<Image>();
    node.Add<BgGradientMult>({});
    Frame();
    EXPECT_EQ(GreyAt(100, 479), 255);
    EXPECT_NEAR(GreyAt(100, 359), 215, 1);
    EXPECT_EQ(GreyAt(100, 0), 0);
}

// The screen is 270 wide, so the last node at 0.5 falls on column 135 once the gradient runs
// sideways. Columns 130 and 140 lie just either side of it.
TEST_F(UiHelperTest, AKeyTurnsTheGradientWhichIsWhiteBeyondItsLastNode) {
    node.Add<Image>();
    node.Add<BgGradientMult>({.gradientColorNodeList = {{0, Color::Black()}, {0.5f, Color::Black()}}});
    Press(platform::Key::Digit3);
    EXPECT_EQ(GreyAt(130, 10), 0);
    EXPECT_EQ(GreyAt(140, 470), 255);
}

TEST_F(UiHelperTest, AFollowerCatchesUpOnceASecondAndOutlivesItsTarget) {
    Node& target = Scene().AddChild("target").Place(Anchor::BottomLeft, {100, 100}, {});
    // The target lives 1.5 seconds. Both position checks come before that, at about 0.9 and 1.1
    // seconds, and the last wait runs past it while the follower is still active.
    target.Add<ParticleAutoRelease>(1.5f);
    node.Add<TransformPosToTarget>(target);
    // This frame makes the follower take its first position; the move after it must then wait for
    // the next whole second.
    Frame();
    target.SetX(300);
    Wait(0.9f);
    EXPECT_EQ(node.CanvasPosition(), (Vec2{100, 100}));
    Wait(0.2f);
    EXPECT_EQ(node.CanvasPosition(), (Vec2{300, 100}));
    Wait(1);
    EXPECT_EQ(Scene().Find("target"), nullptr);
}

TEST_F(UiHelperTest, TheMainEditionGetsTheFirstPictures) {
    Image& logo = node.Add<Image>();
    Image& badge = Scene().AddChild("badge").Add<Image>();
    node.Add<ShareImageChioce>({&logo, &badge, {"icons/back", "icons/bolt"}, {"icons/book", "icons/bolt"}});
    Frame();
    EXPECT_EQ(logo.GetSprite().path, "icons/back");
    EXPECT_EQ(badge.GetSprite().path, "icons/book");
    EXPECT_LT(node.Size().x, Scene().Size().x);
}

// The three effects drive position, scale and rotation separately, so they can run at once without
// disturbing each other.
TEST_F(UiHelperTest, EachEffectSwingsAndComesBackAndAnotherRunReplacesIt) {
    auto& element = node.Add<Pellorin::UIElementBase>();
    element.Shake(0, 0.1f, 30, 3);
    element.Pulse({1, 1}, 1.5f, 0.2f, 2);
    element.Twist(10, 0.1f, 2);
    std::vector<float> xs, scales, angles;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        xs.push_back(node.Position().x);
        scales.push_back(node.Scale().y);
        angles.push_back(node.Rotation());
    }
    const auto expectRange = [](const std::vector<float>& values, float low, float high) {
        const auto [min, max] = std::ranges::minmax(values);
        EXPECT_NEAR(min, low, 1e-4f);
        EXPECT_NEAR(max, high, 1e-4f);
    };
    // The tolerance is tight, so each extreme must be hit on some frame and not merely approached.
    expectRange(xs, -30, 30);
    expectRange(scales, 1, 1.5f);
    expectRange(angles, -10, 10);
    EXPECT_NEAR(node.Position().x, 0, 1e-4f);
    EXPECT_NEAR(node.Scale().x, 1, 1e-4f);
    EXPECT_NEAR(node.Rotation(), -10, 1e-4f);

    element.Shake(0, 0.1f, 30, 3);
    Wait(0.05f);
    // Starts while the first shake is halfway through a swing. If that one kept running it would
    // pull x back towards 0, so resting at 100 shows it was replaced.
    element.Shake(100, 0.1f, 30, 1);
    Wait(1);
    EXPECT_NEAR(node.Position().x, 100, 1e-4f);
}

}  // namespace
