/*
 * Checks the popups around a game: the banner with a group's figures, the level-up that comes with
 * a win, and the offers of hints and extra mistakes. Some tests open a popup or an offer directly
 * and others reach it by playing, but each then taps or waits as a player would. The timed steps
 * depend on how long a popup stays or ignores input, so changing those durations means changing
 * the waits here.
 */
#include "framework/localization/LocalizationManager.h"
#include "platform/Platform.h"
#include "play/GameTest.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/level/LevelManager.h"

using namespace Playing;
using namespace Pellorin;
using namespace Pellorin::Sudoku;

namespace {

class GamePopups : public GameTest {
protected:
    static int Hints() { return CurrencyManager::Instance()->GetAmount(CurrencyManager::HINTS); }

    // Shows the banner and reads it after one second. It must still be there after 2.7 seconds and
    // gone after 2.9, so the method returns with no popup left and can be called again at once.
    std::string BannerFor(const std::string& groupId) {
        PopupManager::Instance()->Show("completed_percent_popup", PopupData(groupId));
        Wait(1);
        const Element banner = ElementNamed("percent_text");
        EXPECT_FALSE(banner.overflows) << banner.text;
        Wait(1.7);
        EXPECT_FALSE(Popups().empty());
        Wait(0.2);
        EXPECT_TRUE(Popups().empty());
        return banner.text;
    }
};

TEST_F(GamePopups, TheBannerShowsItsGroupsFiguresInThePlayersLanguage) {
    LaunchPastFirstRun(*this);
    const std::string english = BannerFor("hard");
    EXPECT_EQ(english, "60.7% of users completed this sudoku!\n 24.1% of users solved with no mistakes!");
    // This group has no figures to show, so its banner must not contain a percentage.
    EXPECT_EQ(BannerFor("16x16").find('%'), std::string::npos);
    EXPECT_EQ(BannerFor("KillerSudoku"), BannerFor("easy"));

    for (const auto& language : LocalizationManager::LANGUAGES) {
        LocalizationManager::GetInstance().SetLanguage(language.name);
        // Takes the expected error out of the log for a language that has no file.
        log.TakeError("There is no language file");
        const std::string text = BannerFor("hard");
        EXPECT_EQ(text == english, language.name == "English" || language.name == "ChineseTra") << language.name;
        // A missing text gives npos, the largest value, so this fails if the first figure is
        // absent. If the line break is missing, the search below starts at npos and finds nothing,
        // so that check fails instead.
        EXPECT_LT(text.find("60.7%"), text.find('\n')) << text;
        EXPECT_NE(text.find("24.1%", text.find('\n')), std::string::npos) << text;
    }
}

TEST_F(GamePopups, AHastyPlayerCannotSkipALevelUp) {
    Begin("6x6");
    LevelManager& levels = *LevelManager::Instance();
    // Leaves so little to earn that this single win reaches the next level.
    levels.curLevelExp = levels.LevelExpMax() - 0.01f;
    // Win is not used here, because it would close the level-up popup that this test is about.
    SolveAllBut(*this, 0);
    WaitUntil([this] { return TopPopup() == "puzzle_complete"; });
    Wait(0.25);
    // A quarter of a second is too early, so the tap must do nothing. At 0.45 seconds the next tap
    // is accepted, but it leads to the level-up before any new game.
    Tap("complete_home");
    EXPECT_EQ(TopPopup(), "puzzle_complete");

    Wait(0.2);
    Tap("complete_new_game");
    ASSERT_EQ(TopPopup(), "level_up_popup");
    WaitUntil([&] { return !levels.IsNewLevel(); });
    CloseLevelUp();
    Wait(1);
    EXPECT_EQ(Popups(), std::vector<std::string>{"puzzle_complete"});
    EXPECT_EQ(TextOf("completion_level"), "Lv.2");
    EXPECT_TRUE(TextOf("experience").starts_with("0.0/"));
}

TEST_F(GamePopups, HintsAreOfferedOnceADay) {
    options.ads = AdOutcome::Grant;
    Begin("easy");
    const int hints = Hints();
    Game().ShowToolAds("easy");
    Wait(0.5);
    Tap("watch_ads");
    WaitUntilPlaying(*this);
    EXPECT_EQ(Hints(), hints + 3);

    Game().ShowToolAds("easy");
    // The second request on the same day makes no offer and goes straight to the banner.
    EXPECT_EQ(Popups(), std::vector<std::string>{"completed_percent_popup"});
    WaitUntilPlaying(*this);

    Skip(24 * 60 * 60);
    Game().ShowToolAds("easy");
    TapWhenReady("no_thanks");
    WaitUntilPlaying(*this);
    // A day later the offer is back, but declining it adds nothing, so the total stays at the
    // three hints earned first.
    EXPECT_EQ(Hints(), hints + 3);
}

TEST_F(GamePopups, ExtraMistakesLastForOneGameAndSurviveARestart) {
    options.ads = AdOutcome::Grant;
    Begin("hard");
    Machine().preferences.SetInt("needShowExtraMistakes", 1);
    Game().ShowToolAds("hard");
    TapWhenReady("watch_ads");
    WaitUntilPlaying(*this);
    EXPECT_EQ(Machine().preferences.GetInt("needShowExtraMistakes"), 0);

    Restart();
    ClearPopups(*this);
    Tap("continue");
    WaitUntilPlaying(*this);
    // Lose goes on until the game is over, whatever the limit. Here that takes five mistakes, the
    // usual three and two extra, and starting over returns to three.
    Lose();
    EXPECT_TRUE(Shows("5/5"));
    Tap("start_over");
    WaitUntilPlaying(*this);
    EXPECT_TRUE(Shows("0/3"));
}

}  // namespace
