/*
 * Checks player progression in a running app: what a win earns, how a gained level is held and
 * then committed, which reward it pays, and how avatars, frames and the ability chart show the
 * result. A test writes a save if it needs one, launches, then feeds finished puzzles to the level
 * manager through Record or drives the popups by node name. A save has to be written before the
 * launch that reads it. The managers are shared instances, so what one win adds is still there at
 * the next.
 */
#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "framework/popup/PopupManager.h"
#include "progression/avatars/UserDataManager.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/level/LevelManager.h"
#include "progression/level/LevelUpPopup.h"
#include "progression/radar/RadarChartValueInfo.h"
#include "puzzle/PuzzleData.h"
#include "support/AppTest.h"

namespace {

using namespace Pellorin;
using namespace Pellorin::Sudoku;

// Designated initializers must follow the order of these fields, and the group has to stay first
// because Record({"expert"}) fills it by position. What a row leaves out falls back to a slow win
// without mistakes, notes or hints.
struct Win {
    std::string group;
    int mistakes = 0;
    float seconds = 1000;
    int notes = 0;
    int hints = 0;
    int lines = 0;
    int boxes = 0;
    float secondsAway = 0;
};

class LevelTest : public AppTest {
protected:
    static LevelManager& Level() { return *LevelManager::Instance(); }

    static void Record(const Win& win) {
        PuzzleData puzzle;
        puzzle.groupId = win.group;
        puzzle.mistakes = win.mistakes;
        puzzle.elapsedTime = win.seconds;
        puzzle.noteTimes = win.notes;
        puzzle.hintTimes = win.hints;
        puzzle.lineCompleteTimes = win.lines;
        puzzle.boxCompleteTimes = win.boxes;
        // Time away pushes the start further back than the play time explains: 181 seconds played
        // and 31 away put it 212 seconds before now, which leaves a gap of 31.
        puzzle.startTime = Utilities::SystemTimeInSeconds() - win.seconds - win.secondsAway;
        Level().CompleteRecord(puzzle);
    }

    void LaunchAtLevel(int level) {
        // Equal current and previous levels leave no reward pending at launch, so ReachReward
        // still has to win its way to the next level.
        WriteSaveFile("LevelManager", Json::Object({{"curLevel", level}, {"preLevel", level}}).ToString());
        Launch();
    }

    /// Wins until a level is gained, and waits for its reward.
    void ReachReward() {
        while (!Level().IsNewLevel()) Record({"expert"});
        PopupManager::Instance()->Show("level_up_popup");
        WaitUntil([&] { return IsTappable("level_reward"); });
    }

    void Open(std::string_view popupId) {
        PopupManager::Instance()->Show(popupId);
        Wait(0.3);
    }
};

TEST_F(LevelTest, AWinEarnsWhatItsGroupAndPlayDeserve) {
    struct Case {
        Win win;
        float experience;
        /// Memory, logic, responsiveness, observation, concentration.
        std::array<int, 5> points;
    };
    // The first two rows earn the same 5 experience but different points: at 180 seconds
    // responsiveness still scores, at 181 it does not. The last two rows describe the same play,
    // and the 16x16 group earns nothing at all for it.
    const Case cases[]{
        {{.group = "easy", .seconds = 180, .lines = 2, .boxes = 1}, 5, {1, 0, 1, 1, 1}},
        {{.group = "easy", .seconds = 181, .notes = 1, .lines = 3, .secondsAway = 31}, 5, {0, 1, 0, 1, 0}},
        {{.group = "medium", .mistakes = 1, .seconds = 10, .notes = 3, .boxes = 1}, 3.5f, {2, 2, 0, 0, 2}},
        {{.group = "hard", .mistakes = 2, .notes = 10, .hints = 2, .lines = 1}, 2.7f, {0, 3, 0, 0, 3}},
        {{.group = "expert", .mistakes = 4, .notes = 20, .hints = 3}, 3.6f, {4, 0, 0, 0, 4}},
        {{.group = "6x6", .seconds = 60, .boxes = 2}, 3, {1, 1, 1, 1, 0}},
        {{.group = "4x4", .seconds = 10, .lines = 8}, 1, {0, 0, 1, 0, 0}},
        {{.group = "16x16", .seconds = 10, .lines = 8}, 0, {}},
    };
    Launch();
    for (const auto& [win, experience, points] : cases) {
        Record(win);
        EXPECT_FLOAT_EQ(Level().curLevelExp, experience) << win.group;
        for (int index = 0; index < 5; ++index) {
            EXPECT_EQ(Level().abilities[index]->ChangeNum(), points[index]) << win.group << " ability " << index;
        }
        // Committing sets the experience back to zero even when no level was gained, so each row
        // is measured by itself. Without it the second easy win would read 10 instead of 5.
        Level().LevelUp();
    }
}

TEST_F(LevelTest, AGainedLevelSurvivesARestartUntilItIsCommitted) {
    Launch();
    Record({"easy"});
    EXPECT_FALSE(Level().IsNewLevel());
    Record({"expert"});
    Restart();
    // An easy win gives 5 and a clean expert win 12. The sum of 17 passes the 8 of level 1 and
    // also the 12 of level 2, yet one level is gained. Until the commit the text keeps the old
    // limit of 8; LevelUp then drops the surplus instead of carrying it over.
    EXPECT_EQ(Level().curLevel, 2) << "one level, though the experience would pass the next too";
    EXPECT_TRUE(Level().IsNewLevel());
    EXPECT_EQ(Level().ExpText(), "17/8");
    Level().LevelUp();
    EXPECT_EQ(Level().ExpText(), "0/12");
    // One point comes from the easy win and four from the expert win.
    EXPECT_EQ(Level().MemoryData.preSudokuLevelIncrease, 5);
}

TEST_F(LevelTest, WildSavedValuesEndAtTheTopLevelInsideTheChart) {
    // 1e12 is too large for a 32-bit integer and 1e300 for a float. The ability starts at the
    // 32-bit maximum, where adding the points of one more win would overflow unless the value is
    // limited first.
    WriteSaveFile("LevelManager", R"({"curLevel": 1e12, "preLevel": 900, "curLevelExp": 1e300,
                                      "MemoryData": {"curLevelExp": 2147483647, "preLevelExp": 2147483647}})");
    Launch();
    Record({"expert"});
    // Levels count from 1, so the top level equals the number of limits, and its own limit is the
    // last one. A further win there must not announce a level that has no limit.
    EXPECT_EQ(Level().curLevel, std::ssize(Level().levelExps));
    EXPECT_FALSE(Level().IsNewLevel());
    EXPECT_EQ(Level().LevelExpMax(), Level().levelExps.back());
    EXPECT_LT(Level().MemoryData.preLevelExp, Level().GetMaxExp());
}

TEST_F(LevelTest, TheRewardFollowsTheLevelTheEditionAndTheAd) {
    struct Case {
        int level;
        bool killer;
        AdOutcome ad;
        const char* button;
        const char* currency;
        int amount;
    };
    const Case cases[]{{5, false, AdOutcome::Grant, "level_reward", "autonotes", 1},
                       {6, false, AdOutcome::Grant, "level_reward_ad", "hints", 3},
                       {6, false, AdOutcome::Skip, "level_reward_ad", "hints", 1},
                       {5, true, AdOutcome::None, "level_reward_ad", "hints", 1}};
    for (const auto& [level, killer, ad, button, currency, amount] : cases) {
        options.ads = ad;
        // Nothing in this loop sets the package back, so the killer row stands last.
        if (killer) options.packageId = KILLER_PACKAGE_ID;
        // The reward belongs to the level that is reached, so the save starts one below it.
        LaunchAtLevel(level - 1);
        ReachReward();
        const int before = CurrencyManager::Instance()->GetAmount(currency);
        // Going back must not dismiss the reward: the tap that follows needs the popup to be still
        // open.
        Back();
        Tap(button);
        WaitUntil([&] { return TopPopup() != "level_up_popup"; });
        // Collecting a second time after the popup has closed must pay nothing, or the amount
        // below would be too high.
        Engine::Current().Root().GetInChildren<LevelUpPopup>()->Collect();
        EXPECT_EQ(CurrencyManager::Instance()->GetAmount(currency), before + amount) << level << " " << button;
        Quit();
    }
}

TEST_F(LevelTest, AFrameUnlockedByALevelUpIsAnnouncedWornAndKept) {
    LaunchAtLevel(2);
    ReachReward();
    // Level 2 asks for 12 experience, which one expert win brings, so the memory gain is the 4
    // points of that single win. An ability that gained nothing has its text hidden.
    EXPECT_EQ(TextOf("new_level"), "Lv.3");
    EXPECT_EQ(TextOf("memory_gain"), "+4");
    EXPECT_FALSE(IsVisible("logic_gain"));
    Tap("level_reward");
    WaitUntil([&] { return Shows("new avatar frame"); });
    EXPECT_TRUE(UserDataManager::Instance()->HasNewUnlock());

    Open("player_info_popup");
    Tap("edit_avatar");
    // The player is at level 3, one short of what this avatar asks for, so it can be looked at but
    // not used.
    TapWhenReady("avatar_3");
    EXPECT_EQ(TextOf("avatar_locked"), "Unlocks at level 4");
    EXPECT_FALSE(IsVisible("use_avatar"));
    Tap("avatar_2");
    Tap("use_avatar");
    Tap("frames_tab");
    Tap("frame_0");
    Tap("use_avatar");
    EXPECT_TRUE(IsVisible("avatar_in_use"));
    Back();
    // The flag was still set after the announcement; it is clear once the player has opened the
    // picker and left it.
    EXPECT_FALSE(UserDataManager::Instance()->HasNewUnlock());

    Restart();
    EXPECT_EQ(UserDataManager::Instance()->AvatarIndex(), 2);
    EXPECT_EQ(UserDataManager::Instance()->AvatarCircleIndex(), 0);
}

TEST_F(LevelTest, ThePlayersCardChartsTheAbilitiesAtEveryOpening) {
    WriteSaveFile("LevelManager", R"({"curLevel": 4, "preLevel": 4, "curLevelExp": 12.5,
        "MemoryData": {"preLevelExp": 12, "preSudokuLevelIncrease": 3}, "ConcentrationData": {"preLevelExp": 16}})");
    options.locale = "nl_NL";
    Launch();
    // The second opening must show the same texts and values, so nothing may pile up from the
    // first.
    for (int opening = 0; opening < 2; ++opening) {
        Open("player_info_popup");
        EXPECT_EQ(TextOf("player_exp"), "12.5/20");
        const Node& popup = PopupManager::Instance()->GetPopupById("player_info_popup")->GetNode();
        const auto& points = *popup.GetInChildren<RadarChartValueInfo>();
        EXPECT_FLOAT_EQ(points.data.at(0), 0.8f);
        // The chart has an order of its own: concentration is the fifth entry in the level
        // manager's abilities, but its 16 points appear at index 3 here, under the title
        // "Attention".
        EXPECT_FLOAT_EQ(points.data.at(3), 1);
        EXPECT_EQ(points.GetLabel(0).GetText(), "Memory\n<color=#6c6c6c>12</color> <color=#00ff00>+3</color>");
        EXPECT_EQ(points.GetLabel(3).GetText(), "Attention\n<color=#6c6c6c>16</color>");
        Back();
    }
    Open("player_info_popup");
    Tap("share_profile");
    Wait(0.3);
    // The popup wrote 12.5 with a point under the same Dutch locale, so the two texts are
    // formatted in different ways.
    EXPECT_EQ(TextOf("exp_text"), "12,5/20") << "the card that is shared takes the phone's number format";
}

}  // namespace
