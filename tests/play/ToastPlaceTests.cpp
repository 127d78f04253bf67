#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/toast/Toast.h"
#include "framework/toast/ToastAnchor.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using testing::IsEmpty;

class ToastPlace : public AppTest {
protected:
    ToastPlace() { options.size = {540, 960}; }

    void ShowToast() {
        Toast::Instance()->ShowToast("The puzzle is saved, and there is more to say than fits on one line.",
                                     Toast::ToastType::WarningText);
        Wait(0.3);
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
    Wait(0.6);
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

}  // namespace
