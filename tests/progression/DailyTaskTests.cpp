/*
 * Tests the daily tasks from the draw of a day's set to the collecting of rewards, along with the
 * gift bar that counts solved puzzles. Most tests write a day's file with chosen tasks, launch,
 * and then call the manager's hooks or press the rows of the task popup. The day in the file
 * decides what happens at launch: a file for the current day is kept, and an older one gives way
 * to a new set. Tasks are read by their position in the day's list, which is the order in the
 * file.
 */
#include <set>

#include "framework/localization/LocalizationManager.h"
#include "platform/Platform.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "progression/tasks/DailyTaskRewardBar.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin;
using Condition = DailyTaskData::ConditionType;

class DailyTaskTest : public AppTest {
protected:
    static DailyTaskManager& Tasks() { return *DailyTaskManager::Instance(); }
    static std::vector<DailyTaskData>& Today() { return Tasks().TodayTaskDatas(); }

    /// A day's file for 2026-03-09, day 68 of the year, holding tasks with the given ids, conditions and progress.
    void WriteDay(const std::string& tasks, int day = 68) const {
        // Doubled braces come out as single ones, and the two empty pairs take the day and the
        // tasks. Day 68 is 31 + 28 + 9, and a test passes another day to make the file out of
        // date.
        WriteSaveFile("DailyTaskManager",
                      fmt::format(R"({{"completedNum": 3, "theDay": {}, "theYear": 2026, "savedTodayDatas": [{}]}})",
                                  day, tasks));
    }

    void OpenTasks() {
        Tap("daily_tasks");
        Wait(0.5);
    }
};

TEST_F(DailyTaskTest, EachDayDrawsTheFirstTaskTwoOfDifferentKindsAndALastOneAllDoableAndWorded) {
    // Of the nine tasks of one digit, only those of 4, 7 and 9 are ever counted.
    const std::set<Condition> neverCounted{Condition::EnterSpecificNumberNum1, Condition::EnterSpecificNumberNum2,
                                           Condition::EnterSpecificNumberNum3, Condition::EnterSpecificNumberNum5,
                                           Condition::EnterSpecificNumberNum6, Condition::EnterSpecificNumberNum8};
    for (const bool killer : {false, true}) {
        SCOPED_TRACE(killer ? "killer" : "classic");
        // The package stays set from here on, which works because the killer edition is the last
        // pass.
        if (killer) options.packageId = KILLER_PACKAGE_ID;
        std::set<int> drawn;
        // The step moves the clock on by a day after each round, so every launch finds the
        // previous file out of date and draws again. The seed changes with it to vary the draw.
        for (int day = 0; day < 8; ++day, Skip(24 * 3600)) {
            options.seed = day;
            Launch();
            ASSERT_EQ(Today().size(), 4u);
            // Tasks 1 to 15 form five groups of three: ids 1 to 3 give 0, 4 to 6 give 1, and 13 to
            // 15 give 4. The two middle tasks must come from different groups.
            const auto group = [](const DailyTaskData& task) { return (task.taskId - 1) / 3; };
            EXPECT_EQ(Today()[0].taskId, 0);
            EXPECT_TRUE(Today()[1].taskId >= 1 && Today()[2].taskId <= 15 && group(Today()[1]) != group(Today()[2]));
            EXPECT_TRUE(Today()[3].taskId >= 16 && Today()[3].taskId <= 19);
            for (const DailyTaskData& task : Today()) {
                drawn.insert(task.taskId);
                EXPECT_FALSE(neverCounted.contains(task.conditionType)) << task.taskId;
                EXPECT_FALSE(killer && task.conditionType == Condition::UseAutoNotes)
                    << "the edition has no auto-notes";
                for (const auto& language : LocalizationManager::LANGUAGES) {
                    LocalizationManager::GetInstance().SetLanguage(language.name);
                    const std::string text = task.GetTaskDesc();
                    // A new task has no progress, so each text ends with 0 out of its own goal.
                    EXPECT_TRUE(text.ends_with("(0/" + std::to_string(task.conditionNum) + ")")) << text;
                    EXPECT_EQ(text.find('{'), std::string::npos) << text;
                }
                // Puts the language back after the loop, so that the next task and the next launch
                // don't start in the last one tried.
                LocalizationManager::GetInstance().SetLanguage(LocalizationManager::english);
            }
            Quit();
        }
        // Task 0 comes up every day, so more than eight different ids need real variety in the
        // other three places.
        EXPECT_GT(drawn.size(), 8u) << "the draws vary";
    }
    // The interface texts of most languages are not there yet; the tasks' own texts are.
    log.TakeError("There is no language file");
}

TEST_F(DailyTaskTest, ADayKeepsItsTasksThroughRestartsAndAnUnknownTaskGivesTheDayANewSet) {
    // A single task is fewer than a drawn set has, so a list of one after the launch shows that
    // the file was kept.
    WriteDay(R"({"taskId": 9, "conditionType": 12, "conditionNum": 10, "curProgress": 4, "GotReward": false})");
    Launch();
    ASSERT_EQ(Today().size(), 1u);
    EXPECT_EQ(Tasks().GetCompletePuzzleNum(), 3);
    EXPECT_EQ(Today()[0].GetTaskDesc(), "Place #9 10 times(4/10)");

    Quit();
    // One id outside the catalogue is enough to replace the whole set, including the valid task 0
    // beside it.
    WriteDay(R"({"taskId": 0, "conditionType": 0, "conditionNum": 1},
                {"taskId": 57, "conditionType": 3, "conditionNum": 50})");
    Launch();
    EXPECT_EQ(log.Count("The saved task 57 is not in the catalogue"), 1);
    EXPECT_EQ(Today().size(), 4u);
    EXPECT_EQ(Tasks().GetCompletePuzzleNum(), 3) << "the day's count of puzzles is kept";

    Quit();
    // The date is a day behind, so both the tasks and the count of 3 are dropped.
    WriteDay(R"({"taskId": 0, "conditionType": 0, "conditionNum": 1})", 67);
    Launch();
    EXPECT_EQ(Today().size(), 4u) << "yesterday's file gives way to a new day";
    EXPECT_EQ(Tasks().GetCompletePuzzleNum(), 0);
}

TEST_F(DailyTaskTest, AHookAdvancesEveryUnfinishedTaskOfItsKindAndTheFirstMinuteCountsUpTo60Seconds) {
    // Two tasks share condition 16 with goals of 2 and 1, so one call advances both but finishes
    // them at different times.
    WriteDay(R"({"taskId": 13, "conditionType": 16, "conditionNum": 2},
                {"taskId": 14, "conditionType": 16, "conditionNum": 1},
                {"taskId": 9, "conditionType": 12, "conditionNum": 1},
                {"taskId": 7, "conditionType": 7, "conditionNum": 2})");
    Launch();
    // Exactly 60 seconds still counts and 60.5 doesn't, so the two calls add only 1.
    Tasks().CompletedRowNumIn1Min(60);
    Tasks().CompletedRowNumIn1Min(60.5f);
    EXPECT_EQ(Today()[0].curProgress, 1);
    EXPECT_EQ(Today()[1].curProgress, 1);
    Tasks().CompletedRowNumIn1Min(1);
    EXPECT_EQ(Today()[1].curProgress, 1) << "a finished task stays at its goal";
    // Two nines meet a goal of 1 and three fours a goal of 2, so each has one entry too many. The
    // 3 matches no task of this day.
    for (const int digit : {9, 9, 3, 4, 4, 4}) Tasks().CompleteSpecificNum(digit);
    EXPECT_EQ(Today()[2].curProgress, 1);
    EXPECT_EQ(Today()[3].curProgress, 2);
    const std::vector<std::string> events = AnalyticsEvents();
    // Each task reports its completion once, when it reaches its goal: the two row tasks make two
    // events, and the surplus 4 adds none.
    EXPECT_EQ(std::ranges::count(events, "DAILY_COMPLETE_CompletedRowIn1Min"), 2);
    EXPECT_EQ(std::ranges::count(events, "DAILY_COMPLETE_EnterSpecificNumberNum4"), 1);
}

TEST_F(DailyTaskTest, AFinishedTaskIsCollectedOnceAndItsRewardCannotBeBackedOutOf) {
    struct Case {
        AdOutcome ad;
        const char* button;
        int amount;
    };
    // Tripling pays 3 only when the ad is watched to the end. If it is skipped the player still
    // gets the plain reward of 1, the same as without an ad.
    for (const auto& [ad, button, amount] :
         {Case{AdOutcome::Grant, "task_collect_x3", 3}, Case{AdOutcome::Skip, "task_collect_x3", 1},
          Case{AdOutcome::Grant, "task_collect", 1}}) {
        SCOPED_TRACE(button);
        options.ads = ad;
        // The first task is one row short, so a single hook call finishes it. The second counts
        // watched ads, which shows whether one was played.
        WriteDay(R"({"taskId": 10, "conditionType": 13, "conditionNum": 15, "curProgress": 14},
                    {"taskId": 18, "conditionType": 21, "conditionNum": 3})");
        Playing::LaunchPastFirstRun(*this);
        EXPECT_FALSE(Tasks().HasCompleted());
        Tasks().CompletedRowNum();
        WaitUntil([&] { return Shows("Daily task completed!"); });
        EXPECT_TRUE(Tasks().HasCompleted());

        OpenTasks();
        EXPECT_EQ(TextOf("task_0"), "Collect");
        const int before = CurrencyManager::Instance()->GetAmount(CurrencyManager::AUTO_NOTES);
        Tap("task_0");
        WaitUntil([&] { return TopPopup() == "daily_task_reward_popup"; });
        // The task is marked as soon as the popup opens, before anything is paid. Leaving by the
        // back button would lose the reward, so the popup has to ignore it.
        EXPECT_TRUE(Today()[0].GotReward);
        EXPECT_FALSE(Tasks().HasCompleted());
        Back();
        EXPECT_EQ(TopPopup(), "daily_task_reward_popup") << "the reward is already marked as collected";

        Tap(button);
        WaitUntil([&] { return TopPopup().empty(); });
        EXPECT_EQ(CurrencyManager::Instance()->GetAmount(CurrencyManager::AUTO_NOTES), before + amount);
        // Only the first case has an ad watched to its end. The skipped ad and the plain collect
        // leave the counter at 0.
        EXPECT_EQ(Today()[1].curProgress, ad == AdOutcome::Grant && amount == 3 ? 1 : 0) << "an ad counts as watched";
        OpenTasks();
        EXPECT_FALSE(IsVisible("task_0"));
        EXPECT_TRUE(IsVisible("task_0_text"));
        // Ends the session so that the next case can write its own file and launch with it.
        Quit();
    }
}

TEST_F(DailyTaskTest, AnUnfinishedTaskLeadsToWhereItCanBeDone) {
    options.ads = AdOutcome::Grant;
    WriteDay(R"({"taskId": 0, "conditionType": 0, "conditionNum": 1},
                {"taskId": 19, "conditionType": 22, "conditionNum": 1},
                {"taskId": 18, "conditionType": 21, "conditionNum": 1},
                {"taskId": 4, "conditionType": 3, "conditionNum": 50})");
    Playing::LaunchPastFirstRun(*this);
    // An earlier press may have left a popup or another screen open, and the tasks are opened from
    // the home screen, so each press goes back there first.
    const auto press = [this](const std::string& row) {
        Playing::ClearPopups(*this);
        if (ScreenId() != "main") Tap("tab_home");
        OpenTasks();
        Tap(row);
        Wait(0.5);
    };
    press("task_0");
    EXPECT_EQ(ScreenId(), "daily");
    press("task_2");
    // This row plays the ad directly, and the one view meets its goal of 1.
    EXPECT_TRUE(Today()[2].IsCompleted()) << "the ad was watched";
    press("task_3");
    EXPECT_EQ(TopPopup(), "new_game");
    press("task_1");
    EXPECT_EQ(ScreenId(), "flower");
    // The garden's first visit asks for a popup that it does not have yet.
    log.TakeError("Popup with id flowerHowToPlay does not exist");
}

TEST_F(DailyTaskTest, TheGiftBarFillsBetweenItsPointsAndOnlyAGiftPointAsksForItsGift) {
    // The counts 3, 5 and 12 fall between gift points, so the bar must be partly filled there. At
    // 40, far past the last point, it is full and stays at 1.
    for (const auto& [solved, fill] :
         {std::pair{0, 0.f}, {1, 0.042f}, {3, 0.3085f}, {5, 0.5175f}, {12, 0.9106f}, {40, 1.f}}) {
        EXPECT_NEAR(DailyTaskRewardBar::FillFor(solved), fill, 1e-5) << solved;
    }
    Launch();
    std::vector<bool> asks;
    for (int solved = 1; solved <= 16; ++solved) {
        Tasks().AddCompletedPuzzle();
        asks.push_back(Tasks().NeedShowReward());
    }
    // The gifts lie at 1, 2, 4, 6, 10 and 15 puzzles. The answer for 16 is also true, because past
    // the last point it simply keeps the one given at 15.
    const std::vector<bool> expected{true,  true, false, true,  false, true,  false, false,
                                     false, true, false, false, false, false, true,  true};
    EXPECT_EQ(asks, expected) << "beyond the last point the answer stays as it was";
}

}  // namespace
