// Every text that a screen or popup asks for is in the language files, so that no player ever sees a raw key. A key
// without text also logs an error, which fails every test that plays the app; this walk makes sure that the screens
// are reached at least once.
#include <gmock/gmock.h>

#include "framework/localization/LocalizationManager.h"
#include "support/AppTest.h"
#include "support/Playing.h"

using namespace Playing;

namespace {

class ScreenTextsTest : public AppTest {
protected:
    /// Opens a popup from the screen, and closes it with the back key.
    void Peek(const std::string& button) {
        TapWhenReady(button);
        Wait(1);
        EXPECT_FALSE(Popups().empty()) << button;
        Back();
        Wait(1);
    }
};

TEST_F(ScreenTextsTest, EveryScreenAndPopupOfAFirstDayFindsItsTexts) {
    options.ads = AdOutcome::Grant;
    Launch();
    TapWhenReady("newbee_some");
    for (int page = 0; page < 3; ++page) TapWhenReady("help_next");
    TapWhenReady("help_done");
    WaitUntilPlaying(*this);

    Tap("hint");
    Tap("hint");
    TapWhenReady("hint_next");
    TapWhenReady("hint_next");
    Back();
    Wait(1);
    Peek("pause");
    Peek("game_settings");
    Tap("resume_overlay");
    WaitUntilPlaying(*this);
    for (int mistake = 0; mistake < 3; ++mistake) MakeMistake(*this);
    Wait(1);
    ASSERT_EQ(TopPopup(), "game_over");
    Tap("second_chance");
    WaitUntilPlaying(*this);
    Solve(*this);
    ClearPopups(*this);
    Back();
    Wait(2);
    ClearPopups(*this);

    Tap("settings");
    Wait(1);
    for (const char* page : {"language", "rate_us"}) Peek(page);
    Back();
    Wait(1);
    for (const char* popup : {"daily_tasks", "theme", "new_game", "player_info", "remove_ads"}) Peek(popup);
    for (const char* tab : {"tab_stats", "tab_achievement", "tab_daily", "tab_home"}) {
        Tap(tab);
        Wait(1);
    }
    EXPECT_THAT(LocalizationManager::GetInstance().MissingKeys(), testing::IsEmpty());
}

}  // namespace
