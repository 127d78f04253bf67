/*
 * Exercises the achievement ladders from event to medal: counting, advancing through steps,
 * saving, repairing damaged saves, wording in each language and the board that displays it all.
 * Most tests launch the app, feed events to the manager and read the named achievement back. Tests
 * of saved data write the file before the launch, because that is when it is loaded. Ladders come
 * in two kinds: those of one condition type keep a running total, and mixed ones count for the
 * current step alone. Dates in the expected texts follow the test clock, which starts on 9 March
 * 2026.
 */
#include <set>

#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementTexts.h"
#include "progression/achievements/TextExtension.h"
#include "progression/level/LevelManager.h"
#include "progression/tasks/DailyTaskData.h"
#include "puzzle/PuzzleData.h"
#include "support/AppTest.h"

namespace {

using namespace Pellorin;
using namespace Pellorin::Sudoku;
using enum AchievementType;

class AchievementTest : public AppTest {
protected:
    static AchievementManager& Manager() { return *AchievementManager::Instance(); }

    // The name must exist, since the result of the search is dereferenced unchecked. The reference
    // stays tied to the manager of the current launch, so look the medal up again after a restart.
    static AchievementData& Named(std::string_view name) {
        return *std::ranges::find(Manager().achievementDatas, name, &AchievementData::achieName);
    }

    // Sends the events one by one, as play would, so a large count can carry a ladder through
    // several steps.
    static void Count(AchievementType type, int times = 1) {
        for (int event = 0; event < times; ++event) Manager().CompleteAchievement(type);
    }

    static bool TabShowsDot() {
        return Engine::Current().SceneRoot().Find("tab_achievement")->Find("red_dot")->ActiveInHierarchy();
    }

    void OpenBoard() {
        // Popups left from earlier events would otherwise lie over the board and take its taps.
        PopupManager::Instance()->CloseAllPopup();
        ScreenManager::Instance()->Show("achievement");
        Wait(0.7);
    }
};

TEST_F(AchievementTest, EveryTypeIsUsedAndEveryMedalHasItsPictures) {
    Launch();
    std::set<AchievementType> types;
    for (const AchievementData& achievement : Manager().achievementDatas) {
        for (int step = 0; step < achievement.StepCount(); ++step) {
            types.insert(achievement.completeDatas[step].conditionType);
            const MedalSprite& medal = Manager().MedalOf(achievement, step);
            EXPECT_TRUE(Machine().HasAsset("art/" + medal.tier.path + ".svg")) << medal.tier.path;
            EXPECT_TRUE(Machine().HasAsset("art/" + medal.emblem.path + ".svg")) << medal.emblem.path;
        }
    }
    // Equality shows that no condition type is left without a step that uses it.
    EXPECT_EQ(types.size(), ACHIEVEMENT_TYPE_COUNT);
}

TEST_F(AchievementTest, ALadderOfOneTypeKeepsARunningTotalAcrossRestartsAndStopsAtItsTop) {
    Launch();
    // Two games finish the first step, and the total carries on into the next, which therefore
    // reads 2/5 and not 0/5.
    Count(SolvedSudokuEasy, 2);
    EXPECT_EQ(Named("Rookie").CurDesc(), "Complete 5 games of Easy Sudoku.(2/5)");
    WaitUntil([&] { return Shows("Rookie Level 1 completed."); });
    EXPECT_TRUE(Manager().NewAchie);

    Restart();
    // The mark for a new medal lasts for one session, while the progress below survives the
    // restart.
    EXPECT_FALSE(Manager().NewAchie || Manager().HasNewAchievement());
    // The saved 2 and these 3 make 5, which meets the second goal and moves the index to 2.
    Count(SolvedSudokuEasy, 3);
    EXPECT_EQ(Named("Rookie").curIndex, 2);
    // That makes 205 games in all, yet progress stops at 100, the goal of the last step.
    Count(SolvedSudokuEasy, 200);
    EXPECT_EQ(Named("Rookie").progress, 100);
    EXPECT_EQ(Manager().GetCompleteAchievementNum(), "5");
    EXPECT_EQ(Named("Rookie").CurDesc(), "Obtained:3/9/2026");
}

TEST_F(AchievementTest, AMixedLadderCountsOnlyItsCurrentStep) {
    Launch();
    // Nothing has been counted yet, and a null pointer is the answer when no achievement is under
    // way.
    EXPECT_EQ(Manager().GetAlmostDoneAchievement(), nullptr);
    Count(SolvedRow, 9);
    Count(TypeNum, 20);
    // The row step starts from 0 of 5 although nine rows were completed before, because events
    // that came before a step was current don't count towards it.
    EXPECT_EQ(Named("Trainee").CurDesc(), "Complete a row with numbers.(0/5)");
    EXPECT_EQ(Named("Trainee").GetCompleteDesc(4), "Complete 1 Sudoku puzzle.(1/1)");
    EXPECT_EQ(Named("Master").progress, 20);

    // One more row puts Trainee under way beside Master, so the manager has two to choose from.
    Count(SolvedRow);
    EXPECT_EQ(Manager().GetAlmostDoneAchievement(), &Named("Master")) << "the later of the two under way";
}

TEST_F(AchievementTest, EachLevelMedalIsEarnedOnReachingTheLevelItNames) {
    Launch();
    AchievementData& medal = Named("Sudoku Velmora");
    // A new player already stands on level 1, so the medal reads 1/5 before anything was earned.
    EXPECT_EQ(medal.CurDesc(), "Upgrade to Lv.5.(1/5)");
    EXPECT_EQ(Manager().GetAlmostDoneAchievement(), nullptr) << "not under way before the first level-up";

    LevelManager& level = *LevelManager::Instance();
    PuzzleData win;
    // Expert is the group used for every win here, and the loop repeats this one record until the
    // levels are reached.
    win.groupId = "expert";
    // The second condition ends the loop at the end of the level table, so a medal that never
    // completes fails the checks below and doesn't hang the test.
    while (medal.HasCurrentStep() && level.curLevel < std::ssize(level.levelExps)) {
        level.CompleteRecord(win);
        // A level can take several wins, and until one fills it there is nothing new to check.
        if (!level.IsNewLevel()) continue;
        level.LevelUp();
        // The medal's index should equal the number of steps whose goal the level has reached. At
        // level 7 only the goal of 5 is met, so the index is 1, and at level 10 it becomes 2.
        const auto named = [&](const AchievementData::CompleteData& step) {
            return step.completeCondition <= level.curLevel;
        };
        EXPECT_EQ(medal.curIndex, std::ranges::count_if(medal.completeDatas, named)) << "at Lv." << level.curLevel;
        if (level.curLevel == 7) {
            EXPECT_EQ(medal.CurDesc(), "Upgrade to Lv.10.(7/10)");
            OpenBoard();
            // The last number in the node's name is the step, counted from 0, so this is the
            // second step, with the goal of 10.
            Node& current = *Engine::Current().SceneRoot().Find("medal_13_1");
            EXPECT_EQ(current.Find("medal_progress")->Get<Text>()->GetText(), "7/10");
        }
    }
    EXPECT_FALSE(medal.HasCurrentStep());
    EXPECT_EQ(level.curLevel, 50);
}

/// A save from before the steps named the level reached holds the level-ups counted, one fewer than the level.
TEST_F(AchievementTest, ALevelMedalSavedOnTheLevelItNamesIsEarnedWhenLoaded) {
    // A first run and quit write a complete, valid save, in which only the medal's progress is
    // then changed.
    Launch();
    Quit();
    // Nine level-ups: the player stands on Lv.10, which the second step names.
    const std::string before = R"("name":"Sudoku Velmora","curIndex":0,"progress":0)";
    std::string text = platform::files::Read(SaveFilePath("achievement_manager")).value();
    // The replacement below needs the text to be there: with npos as the position, replace would
    // throw and hide the reason.
    ASSERT_NE(text.find(before), std::string::npos) << text;
    text.replace(text.find(before), before.size(), R"("name":"Sudoku Velmora","curIndex":0,"progress":9)");
    WriteSaveFile("achievement_manager", text);
    Launch();
    // Nine level-ups mean level 10, which meets the goals of 5 and 10. Loading must therefore skip
    // two steps and show 10 out of 20.
    EXPECT_EQ(Named("Sudoku Velmora").curIndex, 2);
    EXPECT_EQ(Named("Sudoku Velmora").CurDesc(), "Upgrade to Lv.20.(10/20)");
}

TEST_F(AchievementTest, PlayingCountsOnceACalendarDay) {
    Launch();
    Manager().CompleteAchievementDailyLogin();
    Restart();
    // The second call falls on the same date, so it adds nothing, even though the app was
    // restarted in between.
    Manager().CompleteAchievementDailyLogin();
    EXPECT_EQ(Named("King of Sudoku Lover").progress, 1);
    // Twelve hours are enough to pass midnight on the test clock. What counts is the new calendar
    // date, not a full day since the last visit.
    Skip(12 * 3600);
    Manager().CompleteAchievementDailyLogin();
    EXPECT_EQ(Named("King of Sudoku Lover").progress, 2);
    // The last counted date is kept in the preferences without leading zeros, and this is what the
    // next call is compared with.
    EXPECT_EQ(Machine().preferences.GetString("CompleteAchievementDailyLogin"), "2026-3-10");
}

TEST_F(AchievementTest, DamagedRecordsAreRepairedAndStayPlayable) {
    // Each record is damaged in its own way: an index below or above the ladder, a negative or
    // huge number, a wrong flag, an unknown type, and an entry that isn't an object. One bad
    // record must not spoil its neighbours.
    WriteSaveFile("achievement_manager", R"({"savedAchievementDatas": [
        {"id": 1, "name": "Trainee", "curIndex": -7, "issametype": true, "savedCells": [
            {"aType": 0, "status": 0, "progress": 3, "completeCondition": 3, "completedate": 1e300},
            {"aType": 1, "status": 0, "progress": -4, "completeCondition": 9}]},
        {"id": 2, "name": "Rookie", "curIndex": 99},
        {"id": 3, "name": "Amateur", "progress": 1e30, "savedCells": [
            {"aType": 6, "progress": 2147483646, "completeCondition": 2147483647},
            {"aType": 6, "progress": 2147483646, "completeCondition": 2147483647}]},
        "nonsense",
        {"id": 5, "name": "Master", "savedCells": [{"aType": 77, "completeCondition": 5}]}]})");
    Launch();
    // The first saved step has 3 of 3 and counts as done, so the index of -7 ends up on the second
    // step, whose progress of -4 reads as 0.
    EXPECT_EQ(Named("Trainee").CurDesc(), "Complete a row with numbers.(0/9)") << "the saved goal holds";
    // The saved flag says true, but the two saved steps have types 0 and 1, so the flag is worked
    // out again.
    EXPECT_FALSE(Named("Trainee").isSameType);
    // Rookie has five steps, so 99 is brought down to 5, one past the last, which means a finished
    // ladder.
    EXPECT_EQ(Named("Rookie").curIndex, 5);
    EXPECT_EQ(Named("Profession").curIndex, 0);
    EXPECT_EQ(Named("Master").CurDesc(), "unknow!");
    Count(SolvedSudokuMedium);
    // One event takes 2147483646 to 2147483647, the largest int and also the goal, so the count
    // arrives there without overflowing.
    EXPECT_EQ(Named("Amateur").progress, std::numeric_limits<int>::max());

    OpenBoard();
    // Opens the fifth step of the ladder whose index was repaired, to show that the board copes
    // with such a save.
    Tap("medal_2_4");
    EXPECT_EQ(TextOf("title"), "Rookie Lv.5");
}

TEST_F(AchievementTest, EveryLanguageDescribesEveryTypeWithItsProgressAndToastsAStepInItsOwnWords) {
    Launch();
    for (const auto& language : LocalizationManager::LANGUAGES) {
        const AchievementTexts texts(language.name);
        for (int type = 0; type < ACHIEVEMENT_TYPE_COUNT; ++type) {
            const std::string text = texts.Description(static_cast<AchievementType>(type), 7, 40);
            // Progress 7 of 40 must appear at the end in every language, and a brace left in the
            // text would be a placeholder that wasn't filled in.
            EXPECT_TRUE(text.ends_with("(7/40)") && text.find('{') == std::string::npos) << text;
        }
        const bool isEnglish = language.name == "English";
        // Compares two truths: the name stays as it is in English and must differ in all other
        // languages.
        EXPECT_EQ(texts.Name("King of Revive") == "King of Revive", isEnglish) << language.name;
        // The toast of a step names the medal and its level, in the language's own words.
        const std::string toast = texts.StepCompleted("Rookie", 3);
        EXPECT_TRUE(toast.find("Rookie") != std::string::npos && toast.find('3') != std::string::npos) << toast;
        EXPECT_EQ(toast.find("completed") == std::string::npos, !isEnglish) << language.name << ": " << toast;
    }
    EXPECT_EQ(AchievementTexts("Chinese").StepTitle("新秀", 3), "新秀 3级");
    EXPECT_EQ(AchievementTexts("Portuguese").AllDone(), "obtido");
    EXPECT_EQ(AchievementTexts("Russian").AllDone(), "Obtained:3/9/2026");
}

TEST_F(AchievementTest, TraditionalChineseWordsEveryDailyTaskInItsOwnWay) {
    Launch();
    const auto wording = [](std::string_view language, DailyTaskData::ConditionType type) {
        // The description follows the current language, so the language has to be switched before
        // the text is made.
        LocalizationManager::GetInstance().SetLanguage(language);
        return DailyTaskData{.conditionType = type, .conditionNum = 5, .curProgress = 2}.GetTaskDesc();
    };
    for (int index = 0; index <= static_cast<int>(DailyTaskData::ConditionType::TakeCareFlower); ++index) {
        const auto type = static_cast<DailyTaskData::ConditionType>(index);
        const std::string simplified = wording(LocalizationManager::chinese, type);
        // Some condition types have no wording and give this text for an unknown task, so there is
        // nothing to compare for them.
        if (simplified == "未知任务") continue;
        const std::string traditional = wording(LocalizationManager::chineseTra, type);
        EXPECT_TRUE(traditional.ends_with("(2/5)") && traditional.find('{') == std::string::npos) << traditional;
        EXPECT_NE(traditional, simplified);
    }
}

TEST_F(AchievementTest, TheRedDotLastsUntilEveryNewMedalWasOpened) {
    Launch();
    // Five games earn the first two medals, with goals of 2 and 5. The third is then under way and
    // the fourth can't be opened yet.
    Count(SolvedSudokuEasy, 5);
    OpenBoard();
    EXPECT_EQ(TextOf("medal_count"), "2");
    EXPECT_FALSE(IsTappable("medal_2_3"));

    // A step still under way can be opened to see its progress, but there is nothing to share, and
    // opening it doesn't settle either new medal.
    Tap("medal_2_2");
    Wait(0.3);
    EXPECT_EQ(TextOf("medal_description"), "Complete 15 games of Easy Sudoku.(5/15)");
    EXPECT_FALSE(IsVisible("share_medal"));
    Tap("close_medal");

    Tap("medal_2_0");
    Wait(0.3);
    EXPECT_EQ(TextOf("medal_description"), "Complete 2 games of Easy Sudoku.(2/2)");
    EXPECT_TRUE(IsTappable("share_medal"));
    Back();
    // The second medal hasn't been opened yet, so the mark and the dot stay until it is.
    EXPECT_TRUE(Manager().NewAchie);
    EXPECT_TRUE(TabShowsDot());
    Tap("medal_2_1");
    Back();
    EXPECT_FALSE(Manager().NewAchie);
    EXPECT_FALSE(TabShowsDot()) << "without waiting for another screen";
}

TEST_F(AchievementTest, ALongTextIsCutBetweenCharactersToFit) {
    Launch();
    Node& node = Engine::Current().SceneRoot().AddChild("label").Place(Anchor::Center, {}, {200, 50});
    Text& text = node.Add<Text>();
    TextExtension::SetTextWithEllipsis(text, "Король");
    EXPECT_EQ(text.GetText(), "Король");
    TextExtension::SetTextWithEllipsis(text, "Король возвращений и испытаний");
    // Cyrillic letters take two bytes in UTF-8, so a cut by bytes could split one. The text must
    // end on a whole letter followed by the ellipsis.
    EXPECT_TRUE(text.GetText().starts_with("Король в") && text.GetText().ends_with("…")) << text.GetText();
    EXPECT_FALSE(text.Overflows());
    // At a width of 2 not even one letter fits, and the ellipsis alone is what remains.
    node.SetSizeDelta({2, 50});
    TextExtension::SetTextWithEllipsis(text, "Король");
    EXPECT_EQ(text.GetText(), "…");
}

}  // namespace
