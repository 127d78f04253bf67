/*
 * Places nodes by anchors or by layouts, and lastly fits whole windows, then compares the result
 * with numbers worked out by hand. Y grows upwards, so a place starts at the left and bottom
 * edges. Layouts do their work in a frame, which is why the layout tests run one before they look.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

std::array<long, 4> PlaceOf(const Node& node) {
    const Rect rect = node.CanvasRect();
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.size.x), std::lround(rect.size.y)};
}

class LayoutTest : public EngineTest {
protected:
    /// Left, bottom, width and height on the canvas.
    using Place = std::array<long, 4>;

    Node& box = Scene().AddChild("box").Place(Anchor::BottomLeft, {}, {1000, 600});
};

TEST_F(LayoutTest, AnchorsFollowTheParentThroughScaleAndRotation) {
    Node& bar = box.AddChild("bar").DockTop(100, {.left = 10, .right = 30, .top = 20});
    Node& badge = bar.AddChild("badge").Place(Anchor::Right, {-10, 0}, {40, 40});
    // The bar loses 10 and 30 of the 1000 units of width, and its bottom is 600 - 20 - 100 = 480.
    // The badge ends 10 short of the bar's right edge at 970.
    EXPECT_EQ(PlaceOf(bar), (Place{10, 480, 960, 100}));
    EXPECT_EQ(PlaceOf(badge), (Place{920, 510, 40, 40}));

    box.SetScale(0.5f).SetRotation(90);
    // The box turns about its bottom left corner: the badge's centre (940, 530) halves to (470,
    // 265) and turns to (-265, 470).
    EXPECT_EQ(PlaceOf(badge), (Place{-275, 460, 20, 20}));
    badge.SetCanvasPosition({300, 400});
    EXPECT_LT((badge.CanvasPosition() - Vec2{300, 400}).Length(), 0.01f);
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps) {
    box.Add<RowLayout>(LinearOptions{.gap = 20, .padding = Insets::All(10)});
    Node& fixed = box.AddChild("fixed").Prefer(100, 80);
    Node& narrow = box.AddChild("narrow").Flex(1);
    Node& wide = box.AddChild("wide").Flex(3);
    Node& ignored = box.AddChild("ignored").IgnoreLayout();
    Frame();
    EXPECT_EQ(PlaceOf(fixed), (Place{10, 260, 100, 80}));
    // Padding, two gaps and the fixed node leave 980 - 40 - 100 = 840 units, shared 1 to 3 as 210
    // and 630.
    EXPECT_EQ(PlaceOf(narrow), (Place{130, 10, 210, 580}));
    EXPECT_EQ(PlaceOf(wide), (Place{360, 10, 630, 580}));
    EXPECT_EQ(PlaceOf(ignored), PlaceOf(box));

    fixed.SetActive(false);
    narrow.Destroy();
    Frame();
    EXPECT_EQ(PlaceOf(wide), (Place{10, 10, 980, 580}));
}

TEST_F(LayoutTest, AGridFillsRowByRow) {
    box.FitHeight().Add<GridLayout>(GridOptions{.count = 3, .gap = {50, 10}});
    for (int cell = 0; cell < 4; ++cell) box.AddChild("cell");
    Frame();
    // Three columns share 1000 - 2 * 50 as 300 each; two rows of square cells make the box 610
    // high.
    EXPECT_EQ(PlaceOf(box.Child(2)), (Place{700, 310, 300, 300}));
    EXPECT_EQ(PlaceOf(box.Child(3)), (Place{0, 0, 300, 300}));
}

TEST_F(LayoutTest, ADeepTextResizesTheCardInOneFrameEvenIfItChangedWhileHidden) {
    box.FitHeight().Add<ColumnLayout>();
    Node& row = box.AddChild("row");
    row.Add<RowLayout>();
    row.AddChild("icon").Prefer(600, 10);
    Text& text = row.AddChild("text").Add<Text>("Short", TextStyle{.wrap = true});
    box.AddChild("button").PreferHeight(100);
    Frame();
    const float oneLine = box.Size().y;

    box.Group().SetAlpha(0);
    text.SetText("A sentence that is far too long for one line of this narrow column");
    // This frame runs while the card is invisible, so the new text must still count once it shows
    // again.
    Frame();
    box.Group().SetAlpha(1);
    Frame();
    EXPECT_GT(box.Size().y, oneLine + text.Style().size);
    EXPECT_FLOAT_EQ(box.Size().y, text.GetNode().Size().y + 100);
    EXPECT_FLOAT_EQ(text.GetNode().Size().x, 400);
    EXPECT_FALSE(text.Overflows());
}

TEST_F(LayoutTest, ATallWindowGetsATallerCanvasAndAWideOneMargins) {
    Bitmap tall(270, 600);
    Engine::Current().SetSurface(tall.View());
    // The scale is 1080 / 270 = 4 units a pixel, so 600 pixels become 2400 units.
    EXPECT_EQ(Scene().Size(), (Vec2{1080, 2400}));

    Bitmap wide(470, 480);
    Engine::Current().SetSurface(wide.View());
    EXPECT_EQ(Scene().Size(), (Vec2{1080, 1920}));
    // Here the height decides: 1920 / 480 = 4, and 270 of the 470 pixels are used, with 100 left
    // on each side.
    EXPECT_EQ(Engine::Current().SafeArea(), (Rect{{100, 0}, {270, 480}}));
}

}  // namespace
