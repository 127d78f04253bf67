/*
 * Checks the popups opened during a game or from the home screen, and what their buttons do to the
 * game, the save or the desktop. Apart from the last test, which calls the link choice directly,
 * each one launches the app and works through its controls. The edition and the ads are set in the
 * options before that launch.
 */
#include <set>

#include "framework/helpers/OpenLinkButton.h"
#include "framework/popup/PopupManager.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "play/popups/GamePausePopup.h"
#include "support/AppTest.h"
#include "support/Playing.h"

using namespace Playing;

namespace {

using InGamePopupsTest = AppTest;

TEST_F(InGamePopupsTest, ThePauseShowsTheGamesFiguresAndBothOfItsButtonsResume) {
    LaunchPastFirstRun(*this);
    StartGame(*this, "medium");
    MakeMistake(*this);
    // Pauses once per button, so the second round also shows that a resumed game can be paused
    // again.
    for (const char* button : {"resume", "close"}) {
        Tap("pause");
        Wait(0.5);
        EXPECT_EQ(TextOf("pause_mistakes_value"), "1/3");
        EXPECT_EQ(TextOf("difficulty_value"), "Medium");
        EXPECT_FALSE(TextOf("tip_text").starts_with("ROOM_"));
        Tap(button);
        EXPECT_FALSE(Game().IsPaused());
    }
}

TEST_F(InGamePopupsTest, ThePauseOfTheKillerEditionNeverTellsOfTheAutoNotesItLacks) {
    options.packageId = KILLER_PACKAGE_ID;
    LaunchPastFirstRun(*this);
    StartGame(*this, "easy");
    std::set<std::string> tips;
    for (int pause = 0; pause < 60; ++pause) {
        Tap("pause");
        Wait(0.3);
        tips.insert(TextOf("tip_name"));
        Tap("resume");
    }
    // The set drops repeated tips, so after sixty pauses its size is the number of different ones.
    // Exactly one must be absent, and the next check says which.
    EXPECT_EQ(tips.size(), GamePausePopup::TIP_COUNT - 1);
    EXPECT_FALSE(tips.contains("Auto-notes"));
}

TEST_F(InGamePopupsTest, ALostGameCanBeStartedOverButNotBackedOutOf) {
    // Without an ad to watch there is no second chance, which leaves starting over.
    options.ads = AdOutcome::None;
    LaunchPastFirstRun(*this);
    StartGame(*this, "4x4");
    // Taken before any cell is filled, to show that starting over brings back the same puzzle with
    // all its blanks.
    const auto unsolved = UnsolvedCells();
    SolveAllBut(*this, 4);
    for (int mistake = 0; mistake < 3; ++mistake) MakeMistake(*this);
    Wait(0.5);
    Back();
    ASSERT_EQ(TopPopup(), "game_over");
    EXPECT_FALSE(IsVisible("second_chance"));

    Tap("start_over");
    WaitUntilPlaying(*this);
    EXPECT_EQ(Game().Mistakes(), 0);
    EXPECT_EQ(UnsolvedCells(), unsolved);
}

TEST_F(InGamePopupsTest, AChosenThemeIsKept) {
    LaunchPastFirstRun(*this);
    Tap("theme");
    Wait(0.5);
    Tap("theme_black");
    Restart();
    // The theme is saved by its index and not by its name, so moving the black theme within the
    // list would change what existing saves mean.
    EXPECT_EQ(SaveFile("theme_manager")["active_theme_index"].AsInt(), 4);
}

TEST_F(InGamePopupsTest, RatingOpensThisEditionsStorePage) {
    options.packageId = KILLER_PACKAGE_ID;
    LaunchPastFirstRun(*this);
    Pellorin::PopupManager::Instance()->Show("rate_us_popup");
    Wait(0.5);
    Tap("rate");
    // The cast relies on the test machine having a RecordingDesktop, which keeps the opened links
    // in a list. Comparing the whole list also catches a link opened twice.
    EXPECT_EQ(static_cast<platform::RecordingDesktop&>(*Machine().desktop).opened,
              std::vector<std::string>{"https://example.com/store/killer-sudoku"});
}

// A version that names no store gets the first link. The store name is matched without regard to
// case, and where two are named, the earlier one wins.
TEST(OpenLinkButtonTest, TheFirstStoreThatTheVersionNamesDecides) {
    const Pellorin::OpenLinkButton::Urls urls{"first", "unused", "second"};
    EXPECT_EQ(urls.For("1.4"), "first");
    EXPECT_EQ(urls.For("1.4.SamSung"), "second");
    EXPECT_EQ(urls.For("googleplay.samsung"), "first");
}

}  // namespace
