#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"
#include "framework/toast/ToastAnchor.h"
#include "support/AppTest.h"
#include "support/InView.h"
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

    /// Where the toast shows now, in pixels.
    static platform::PixelRect Shown() {
        const Engine& engine = Engine::Current();
        return NearestPixels(engine.CanvasToPixels().Apply(engine.Root().Find("toast")->CanvasRect()));
    }

    /// Where the toast is going to rest, in pixels.
    static platform::PixelRect Resting() {
        const Engine& engine = Engine::Current();
        const Rect canvas = engine.Root().LocalRect();
        const ToastAnchor::Spot& rest = Anchor().Rest();
        const Rect rect{{canvas.min.x + rest.left, canvas.Max().y - rest.top - rest.size.y}, rest.size};
        return NearestPixels(engine.CanvasToPixels().Apply(rect));
    }

    static std::vector<std::string> NamesUnder(const platform::PixelRect& place, const std::vector<Element>& elements) {
        std::vector<std::string> names;
        for (const Element& element : elements) {
            if (element.rect.Overlaps(place)) names.push_back(element.name);
        }
        return names;
    }

    /// The names of what the resting toast covers of what must stay in view.
    static std::vector<std::string> Covered() { return NamesUnder(Shown(), ToastMustLeaveInView()); }

    /// The texts that the toast covers within the part of that name.
    static std::vector<std::string> CoveredTextsOf(const std::string& part) {
        const Node* within = Engine::Current().Root().Find(part);
        return NamesUnder(Shown(), Inspector::Elements([within](const Element& element) {
                              for (const Node* node = element.node; node; node = node->Parent()) {
                                  if (node == within) return !element.text.empty();
                              }
                              return false;
                          }));
    }
};

TEST_F(ToastPlace, AToastLeavesTheGameControlsInViewAndMovesOutOfTheWayOfASheetThatRisesUnderIt) {
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "easy");
    ShowToast();
    EXPECT_THAT(Covered(), IsEmpty());
    // Under a single row of keys there is room for it across the canvas.
    EXPECT_EQ(Anchor().Rest().size.x, Anchor().FullSize().x);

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

// The figures over a 16x16 board leave little room at this shape, and German's toasts are long.
TEST_F(ToastPlace, AGermanToastOnA16x16GameLeavesTheFiguresInView) {
    Playing::LaunchPastFirstRun(*this);
    LocalizationManager::GetInstance().SetLanguage("German");
    Playing::StartGame(*this, "16x16");
    for (const char* key : {"NO_AD_TIPS", "DAILY_GOAL_COMPLETE_TIPS", "UNLOCK_AVATAR_FRAME_TIPS", "SHARE_FAILED"}) {
        ShowToast(Localize(key));
        EXPECT_THAT(CoveredTextsOf("figures"), IsEmpty()) << key;
        EXPECT_THAT(Covered(), IsEmpty()) << key;
        EXPECT_TRUE(TextIsWhole()) << key;
        Wait(3);
    }
}

// A new player has no seed to unlock, and the garden says so with a toast over the gift.
TEST_F(ToastPlace, AToastOverTheDailyGiftGoesStraightToAFreePlaceAsTheGiftCloses) {
    Playing::LaunchPastFirstRun(*this);
    Tap("daily_gift");
    Wait(0.5);
    Tap("daily_gift_collect");
    ASSERT_TRUE(Toast::Instance()->Showing());
    WaitUntil([this] { return TopPopup().empty(); });
    ASSERT_TRUE(Toast::Instance()->Showing());
    EXPECT_THAT(NamesUnder(Resting(), ToastMustLeaveInView()), IsEmpty());
    int previousTop = Shown().y;
    for (int frame = 0; frame < 20; ++frame) {
        Wait(1.0 / 60);
        EXPECT_GE(Shown().y, previousTop) << "the toast went back before it came down, at frame " << frame;
        previousTop = Shown().y;
    }
    EXPECT_THAT(Covered(), IsEmpty());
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
