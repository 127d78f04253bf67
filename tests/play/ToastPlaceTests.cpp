#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/toast/Toast.h"
#include "framework/toast/ToastAnchor.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToastPlace : public AppTest {
protected:
    ToastPlace() { options.size = {540, 960}; }

    void ShowToast(std::string text = "The puzzle is saved, and there is more to say than fits on one line.") {
        Toast::Instance()->ShowToast(std::move(text), Toast::ToastType::WarningText);
        Wait(0.3);
    }

    static const ToastAnchor& Anchor() { return *Engine::Current().Root().Find("toast_anchor")->Get<ToastAnchor>(); }

    /// Whether the toast's text shows whole and no smaller than a caption.
    static bool TextIsWhole() {
        const Node& node = *Engine::Current().Root().Find("toast_text");
        const Text& text = *node.Get<Text>();
        return !text.Overflows() && text.Style().size * text.Style().minScale >= 30;
    }

    /// The names of what the resting toast covers of what must stay in view.
    static std::vector<std::string> Covered() {
        const Engine& engine = Engine::Current();
        const Node& box = *engine.Root().Find("toast");
        const platform::PixelRect rest = NearestPixels(engine.CanvasToPixels().Apply(box.CanvasRect()));
        std::vector<std::string> names;
        for (const Element& element : ToastObstacles()) {
            if (element.rect.Overlaps(rest)) names.push_back(element.name);
        }
        return names;
    }
};

TEST_F(ToastPlace, AToastLeavesTheGameControlsInViewAndMovesOutOfTheWayOfASheetThatRisesUnderIt) {
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "easy");
    ShowToast();
    EXPECT_THAT(Covered(), IsEmpty());

    Tap("game_settings");
    // Out of the way at once, while the sheet rises, and not only once it has risen.
    Wait(0.1);
    EXPECT_THAT(Covered(), IsEmpty());
    Wait(0.5);
    EXPECT_EQ(TopPopup(), "game_settings_popup");
    EXPECT_TRUE(Toast::Instance()->Showing());
    EXPECT_THAT(Covered(), IsEmpty());
}

TEST_F(ToastPlace, AToastOverAPageLeavesItsTitleAndWayBackInView) {
    Playing::LaunchPastFirstRun(*this);
    Tap("player_info");
    Wait(0.5);
    ShowToast();
    EXPECT_THAT(Covered(), IsEmpty());
}

// At this shape, no band across the canvas is free on these screens.
TEST_F(ToastPlace, WhereNoBandAcrossIsFreeAToastNarrowsOrShortensToFitTheRoomThatIsLeft) {
    Playing::LaunchPastFirstRun(*this);
    ShowToast();
    EXPECT_THAT(Covered(), IsEmpty());
    EXPECT_LT(Anchor().Rest().size.y, Anchor().FullSize().y);
    Wait(3);

    Playing::StartGame(*this, "16x16");
    ShowToast("Gerade ist keine Werbung bereit. Bitte versuch es später noch einmal.");
    EXPECT_THAT(Covered(), IsEmpty());
    EXPECT_LT(Anchor().Rest().size.x, Anchor().FullSize().x);
    EXPECT_TRUE(TextIsWhole());
}

TEST_F(ToastPlace, WhereEveryPlaceCoversSomethingAToastHidesATitleRatherThanTheWayBack) {
    Playing::LaunchPastFirstRun(*this);
    Tap("settings");
    Wait(0.5);
    ShowToast();
    EXPECT_THAT(Covered(), ElementsAre("title"));
    EXPECT_TRUE(TextIsWhole());
}

}  // namespace
