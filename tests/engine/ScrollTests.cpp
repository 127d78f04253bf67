/*
 * Drives a scroll view and a pager with simulated fingers and wheel turns and checks where the
 * content comes to rest. The rows are 6000 high in all, so in the 1000 high window offsets run
 * from 0 to 5000, and moving the finger up raises the offset. Clicks on the rows are counted to
 * tell a tap from a drag. Waits after the input let glides and springs settle before the offset is
 * read.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LinearLayout.h"
#include "engine/widgets/PagedView.h"
#include "engine/widgets/ScrollView.h"
#include "support/EngineTest.h"

namespace {

using Input = platform::InputEvent::Type;

/// A window 1000 high on thirty buttons of 200 each. A pixel is four units.
class ScrollTest : public EngineTest {
protected:
    ScrollTest() {
        content.Add<ColumnLayout>();
        for (int row = 0; row < 30; ++row) {
            content.AddChild("row").PreferHeight(200).Add<Button>().onClick.Subscribe(content, [this] { ++clicks; });
        }
    }

    void KeepRows(int count) {
        // Destroy takes effect at the end of the frame, so the child count and the indexes hold
        // still during the loop.
        for (int row = count; row < content.ChildCount(); ++row) content.Child(row).Destroy();
        Frame();
    }

    Node& window = Scene().AddChild("window").DockBottom(1000);
    Node& content = window.AddChild("content").DockTop(0).FitHeight();
    ScrollView& scroll = window.Add<ScrollView>({.content = &content});
    int clicks = 0;
};

TEST_F(ScrollTest, AFlickGlidesOnAndRestsOnAWholePixel) {
    Frame();
    // 303 units is no whole number of four-unit pixels, so the glide has to find the grid itself.
    Drag({500, 200}, {500, 503});
    const float released = scroll.Offset();
    Wait(4);
    EXPECT_GT(scroll.Offset(), released + 300);
    EXPECT_EQ(std::fmod(scroll.Offset(), 4), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Engine::Current().SecondsUntilBusy(), 1);
}

TEST_F(ScrollTest, ATouchCatchesAGlideWithoutClicking) {
    Frame();
    Drag({500, 200}, {500, 800});
    // This tap only stops the glide; the same tap on resting content clicks.
    Tap({500, 500});
    const float caught = scroll.Offset();
    Wait(1);
    EXPECT_EQ(scroll.Offset(), caught);
    EXPECT_EQ(clicks, 0);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AFingerThatRestsBeforeLiftingLeavesNoGlide) {
    Frame();
    Point(Input::PointerDown, {500, 200});
    for (const float y : {240.f, 440.f, 640.f}) Point(Input::PointerMove, {500, y});
    // The pause lets the finger's speed fade. The finger travels 440 units, but the first 40 do
    // not move the content, which leaves 400.
    Wait(0.3f);
    Point(Input::PointerUp, {500, 640});
    Wait(1);
    EXPECT_EQ(scroll.Offset(), 400);
}

TEST_F(ScrollTest, TheEndsGiveAndSpringBack) {
    Frame();
    Drag({500, 900}, {500, 100});
    EXPECT_LT(scroll.Offset(), -100);
    EXPECT_GT(scroll.Offset(), -400);
    Wait(1);
    EXPECT_EQ(scroll.Offset(), 0);

    scroll.SetOffset(4000);
    Drag({500, 100}, {500, 900});
    Wait(2);
    EXPECT_EQ(scroll.Offset(), 5000);
}

TEST_F(ScrollTest, WheelNotchesAddUpSmoothlyUnlessDisabled) {
    const auto turnWheel = [&] {
        Engine::Current().Post({.type = Input::Wheel, .x = 100, .y = 400, .wheel = -1});
        Frame();
    };
    Frame();
    turnWheel();
    turnWheel();
    // A notch is worth 180 units and adds to the goal, not to the present position, so two quick
    // ones end at 360.
    EXPECT_LT(scroll.Offset(), 180);
    Wait(1);
    EXPECT_EQ(scroll.Offset(), 360);

    scroll.SetEnabled(false);
    turnWheel();
    Drag({500, 200}, {500, 800});
    EXPECT_EQ(scroll.Offset(), 360);
}

TEST_F(ScrollTest, StaysInRangeAsSizesChangeAndTakesNoDragWhenAllFits) {
    scroll.SetOffset(1e6);
    EXPECT_EQ(scroll.Offset(), 5000);
    // Ten rows are 2000 high, so the limit drops to 1000, and to 400 once the window is 1600 high.
    KeepRows(10);
    EXPECT_EQ(scroll.Offset(), 1000);
    window.DockBottom(1600);
    Frame();
    EXPECT_EQ(scroll.Offset(), 400);

    KeepRows(2);
    // Two rows fit, so nothing takes the movement as a drag. It starts and ends on the first row,
    // between 1400 and 1600, and counts as a click.
    Drag({500, 1420}, {500, 1580});
    EXPECT_EQ(scroll.Offset(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, RevealMovesByTheLeastEvenBeforeTheFirstLayout) {
    window.SetScale(0);
    // Row 9 ends at 2000, so showing it takes an offset of 1000. Row 7 is then in view already,
    // row 2 begins above it at 400, and row 29 needs the very end.
    for (const auto& [row, offset] : {std::pair{9, 1000}, {7, 1000}, {2, 400}, {29, 5000}}) {
        scroll.Reveal(content.Child(row));
        EXPECT_EQ(scroll.Offset(), offset) << "row " << row;
    }
}

TEST_F(ScrollTest, GivesWayToATweenAndReportsIt) {
    int reports = 0;
    scroll.onScrolled.Subscribe(window, [&] { ++reports; });
    Frame();
    Drag({500, 200}, {500, 800});
    reports = 0;
    Tween::Move(content, {0, 2000}, 0.5f);
    Wait(2);
    EXPECT_EQ(scroll.Offset(), 2000);
    // One report a frame: half a second of tween at 60 frames a second.
    EXPECT_EQ(reports, 30);

    content.SetY(5600);
    Wait(1);
    EXPECT_EQ(scroll.Offset(), 5000);
}

TEST_F(ScrollTest, PagesTurnOnASwipeRoundAListAndHideWhenOutOfSight) {
    Node& pages = Scene().AddChild("pager").AddChild("pages");
    auto& pager = pages.Parent()->Add<PagedView>({.content = &pages});
    for (int page = 0; page < 3; ++page) pages.AddChild("page");
    window.SetParent(pages.Child(0));
    std::vector<int> turns;
    pager.onPageChanged.Subscribe(pages, [&](int page) { turns.push_back(page); });
    Frame();
    EXPECT_FALSE(pages.Child(1).IsVisible());

    // Mostly sideways, so the pager takes it and the scroll view inside the page stays at 0.
    Drag({800, 500}, {600, 550});
    EXPECT_TRUE(pages.Child(0).IsVisible() && pages.Child(1).IsVisible());
    Wait(1);
    EXPECT_EQ(scroll.Offset(), 0);
    EXPECT_EQ(pages.Child(1).CanvasRect(), Scene().CanvasRect());
    EXPECT_FALSE(pages.Child(0).IsVisible() || pages.Child(2).IsVisible());

    Drag({800, 500}, {760, 500});
    Wait(1);
    EXPECT_EQ(pager.CurrentPage(), 1);
    // Page 7 becomes the last page, 2; Next then has nowhere to go and reports nothing.
    pager.GoToPage(7, false);
    pager.Next();
    EXPECT_EQ(pages.Child(2).CanvasRect(), Scene().CanvasRect());
    EXPECT_EQ(turns, (std::vector{1, 2}));
}

}  // namespace
