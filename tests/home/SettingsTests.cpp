/*
 * Drives the settings screen, the settings popup inside a game, the language list and the links
 * between the two editions. Switches are tapped by their row names, and the result is checked in
 * the game's settings and in the last analytics event. Links are not opened but recorded by the
 * headless desktop, where the tests read them. Tests that change the edition have to set the
 * package before the launch, because it decides which rows and links appear.
 */
#include <gmock/gmock.h>

#include <set>
#include <span>

#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/sound/SoundManager.h"
#include "framework/toast/Toast.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin::Sudoku;
using testing::ElementsAre;
using testing::HasSubstr;

class Settings : public AppTest {
protected:
    // The wait gives the popup time to open before the next tap.
    void Open(const std::string& button) {
        Tap(button);
        Wait(0.4);
    }

    // The cast is unchecked and holds only while the app runs on the headless platform, whose
    // desktop is a RecordingDesktop.
    const std::vector<std::string>& OpenedAddresses() const {
        return static_cast<platform::RecordingDesktop&>(*Machine().desktop).opened;
    }
};

struct SwitchCase {
    std::string row;
    std::string setting;
    std::string event;
    // Word reported when the switch goes on in the settings screen; going off is reported as OFF.
    // The popup inside a game says On for its rows instead, so the expected word is passed
    // separately.
    std::string onWord;
};

// Order matters: the popup inside a game has the first five rows, and its test takes them by
// position. Event names are compared letter by letter, so their spelling has to match what the app
// sends, including the small l in CLICK_FlOWER_SHOW.
const std::vector<SwitchCase> SWITCHES{
    {"show_mistakes", "mistakes", "CLICK_MISTAKE_IN_SETTINGS_TOGGLE", "ON"},
    {"clear_notes", "notes", "CLICK_NOTES_IN_SETTINGS_TOGGLE", "ON"},
    {"hide_number_buttons", "numbers", "CLICK_NUMBERS_IN_SETTINGS_TOGGLE", "ON"},
    {"setting_live_mode", "livemode", "CLICK_LIVEMODE_IN_SETTINGS_TOGGLE", "ON"},
    {"setting_flower", "flowerShow", "CLICK_FlOWER_SHOW_IN_SETTINGS_TOGGLE", "On"},
    {"setting_smart_hints", "smartReminder", "CLICK_SMART_REMINDER_IN_SETTINGS_TOGGLE", "On"}};

/// Taps the row twice, and so leaves the setting as it was.
void ExpectFlipsAndReports(AppDriver& app, const SwitchCase& tested, const std::string& onWord) {
    SCOPED_TRACE(tested.row);
    for (int tap = 0; tap < 2; ++tap) {
        // Read before the tap, so a switch that was on must now be off and report OFF. Two turns
        // cover both directions whatever the starting state.
        const bool wasOn = Playing::Game().Settings().Get(tested.setting);
        app.Tap(tested.row);
        EXPECT_NE(Playing::Game().Settings().Get(tested.setting), wasOn);
        EXPECT_EQ(app.AnalyticsEvents().back(), tested.event + " SWITCH=" + (wasOn ? "OFF" : onWord));
    }
}

TEST_F(Settings, EverySwitchTakesEffectAtOnceAndIsReported) {
    Playing::LaunchPastFirstRun(*this);
    Open("settings");
    for (const SwitchCase& tested : SWITCHES) ExpectFlipsAndReports(*this, tested, tested.onWord);

    Tap("music");
    Tap("sounds");
    // The two switches start out differently, music off and sound effects on, so one tap on each
    // swaps them.
    EXPECT_TRUE(Pellorin::SoundManager::Instance()->IsMusicOn());
    EXPECT_FALSE(Pellorin::SoundManager::Instance()->IsSoundEffectsOn());
}

TEST_F(Settings, TheGamePopupFlipsOnARowTapAndFollowsChangesMadeElsewhere) {
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "4x4");
    Open("game_settings");
    for (const SwitchCase& tested : std::span(SWITCHES).first(5)) ExpectFlipsAndReports(*this, tested, "On");
    Back();

    Playing::Game().SetGameSetting(GameSetting::MISTAKES, false);
    const std::size_t reported = AnalyticsEvents().size();
    Open("game_settings");
    // The popup must take over the changed setting without reporting it, since an event here would
    // count as a tap that no player made.
    EXPECT_EQ(AnalyticsEvents().size(), reported);

    // On the knob itself, which is now at the off end.
    const platform::PixelRect row = ElementNamed("show_mistakes").rect;
    // A point 0.91 of the way across the row, at half its height: in a row starting at 20 and 400
    // wide that is 20 + 364 = 384. Fractions keep it on the knob at any screen size.
    TapAt({row.x + row.width * 0.91f, row.y + row.height * 0.5f});
    EXPECT_TRUE(Playing::Game().ShowIncorrectNumbers());
}

TEST_F(Settings, EachEditionLinksToTheOther) {
    Playing::LaunchPastFirstRun(*this);
    Open("settings");
    Tap("get_killer_edition");
    EXPECT_THAT(OpenedAddresses(), ElementsAre(HasSubstr("/killer-sudoku")));

    Quit();
    options.packageId = KILLER_PACKAGE_ID;
    Playing::LaunchPastFirstRun(*this);
    Open("settings");
    EXPECT_FALSE(IsVisible("setting_smart_hints"));
    Tap("get_classic_edition");
    EXPECT_THAT(OpenedAddresses(), ElementsAre(HasSubstr("/sudoku")));
}

TEST_F(Settings, HowToPlayExplainsTheBoardInPlayAndStartsNoGame) {
    const auto readRules = [this] {
        Open("settings");
        Open("how_to_play");
        // Taken before paging, because the last page closes the popup and its name would be gone.
        const std::string rules = TopPopup();
        for (; IsVisible("help_next"); Wait(0.5)) Tap("help_next");
        Tap("help_done");
        Back();
        return rules;
    };
    Playing::LaunchPastFirstRun(*this);
    EXPECT_EQ(readRules(), "help_popup");
    EXPECT_EQ(ScreenId(), "main");
    EXPECT_TRUE(Popups().empty());

    Tap("killer");
    Playing::WaitUntilPlaying(*this);
    const auto killerGame = Playing::Game().ActivePuzzleData();
    EXPECT_EQ(readRules(), "killerHelpPopup");
    // Reading the rules during a game must leave its puzzle in place.
    EXPECT_EQ(Playing::Game().ActivePuzzleData(), killerGame);
}

TEST_F(Settings, ThePrivacyEntrySaysWhenThereIsNothingToSet) {
    Playing::LaunchPastFirstRun(*this);
    Open("settings");
    Open("privacy_options");
    EXPECT_THAT(TextOf("toast_text"), HasSubstr("no privacy options"));
}

TEST_F(Settings, ALanguageIsChosenByItsOwnName) {
    Playing::LaunchPastFirstRun(*this);
    Open("settings");
    Open("language");
    EXPECT_EQ(TextOf("German"), "Deutsch");
    Tap("German");
    log.TakeError("no language file");
    EXPECT_EQ(LocalizationManager::GetInstance().Language(), "German");
    EXPECT_LT(ElementNamed("German").rect.y, ElementNamed("English").rect.y);
}

// A player who tries one language after another sees each change said in the language on screen, and the last one
// said last: the toast of a language that has since been left goes at once.
TEST_F(Settings, QuickChoicesOfLanguageEachSayTheirChangeOnlyWhileTheyShow) {
    Playing::LaunchPastFirstRun(*this);
    Open("settings");
    Open("language");
    std::vector<std::string> said;
    for (const char* language : {"Japanese", "German", "Thai"}) {
        Tap(language);
        // The choice may take some frames to apply, so the test waits for the language itself
        // before it reads the toast.
        WaitUntil([language] { return LocalizationManager::GetInstance().Language() == language; });
        Wait(0.5);
        said.push_back(TextOf("toast_text"));
        EXPECT_EQ(said.back(), Localize("MODIFY_LANG_SUC")) << language;
    }
    // Three different texts prove that the toast was really translated; if all languages fell back
    // to one text, the comparisons above would still pass.
    EXPECT_EQ(std::set<std::string>(said.begin(), said.end()).size(), 3u);
    // Nothing in another language follows the last one.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Wait(1.0 / 60);
        if (IsVisible("toast_text")) {
            EXPECT_EQ(TextOf("toast_text"), said.back());
        }
    }
    EXPECT_FALSE(Toast::Instance()->Showing());
}

}  // namespace
