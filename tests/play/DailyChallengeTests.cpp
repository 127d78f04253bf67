/*
 * Runs the daily challenge through whole launches, clock changes and restarts, and checks the
 * calendar, the month's cup, the daily tasks and the save file. Most tests begin with
 * LaunchWithWonDays, which writes a save file of finished days and launches the app on it;
 * OpenCalendar and WinSelectedDay then act as the player, and Completion, Trophies and
 * DailyTaskProgress read the managers' state. The wall clock settles which day and month are
 * current, so a test sets it before the launch or restart that should see it.
 */
#include "platform/Files.h"
#include "play/GameTest.h"
#include "play/daily/DailyManager.h"
#include "play/daily/DayPuzzles.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "puzzle/PuzzleLibrary.h"

using namespace Playing;
using namespace Pellorin::Sudoku;

namespace {

constexpr double DAY = 24 * 3600;

class DailyChallengeTest : public GameTest {
protected:
    /// Starts on a file in which the days from the first to `lastDay` of each month were won.
    void LaunchWithWonDays(LocalTime now, std::vector<std::pair<Date, int>> monthsAndLastDays) {
        options.now = now;
        Start();
        Json days = Json::Array();
        const std::string file = PuzzleLibrary::Named("daily_easy").Files().at(0);
        for (const auto& [month, lastDay] : monthsAndLastDays) {
            // The month test ends the loop when lastDay is the month's last: the day after 31
            // March is 1 April, whose day number would pass the first test.
            for (Date day = month; day.day <= lastDay && day.month == month.month; day = day.AddDays(1)) {
                // The days share one puzzle; what makes each count as won is that its cells are
                // filled with the right digits.
                const auto puzzle = PuzzleData::FromFile(file, 0, "easy");
                for (int row = 0; row < 9; ++row) {
                    for (int col = 0; col < 9; ++col)
                        puzzle->SetPlacedNumber(row, col, puzzle->GetCorrectNumber(row, col));
                }
                days.Add(Json::Object({{"key", DayPuzzles::KeyOf(day)}, {"data", puzzle->Save()}}));
            }
        }
        // Quitting can save the app's own state, so the file is written after it and read by the
        // next launch.
        Quit();
        WriteSaveFile("daily_manager", Json::Object({{"allDayPuzzleDatas", std::move(days)}}).ToString());
        LaunchPastFirstRun(*this);
    }

    void OpenCalendar() {
        ClearPopups(*this);
        if (ScreenId() != "daily") Tap("tab_daily");
        Wait(0.5);
    }

    /// Wins the selected day, with `secondsBeforeLastDigit` of the wall clock passing before its last digit.
    void WinSelectedDay(double secondsBeforeLastDigit = 0) {
        Tap("play_day");
        WaitUntilPlaying(*this);
        SolveAllBut(*this, 1);
        // Starting at 23:58, a skip of 180 seconds puts the last digit at 00:01 of the next day.
        Skip(secondsBeforeLastDigit);
        Win();
        ASSERT_EQ(TopPopup(), "puzzle_daily_completed");
        Tap("complete_continue");
        // The calendar's text comes back first and the star lands later, so both waits are needed
        // before reading the month.
        WaitUntil([this] { return TextOf("month_stars") != ""; });
        Wait(2.5);
    }

    static float Completion(Date day) {
        const auto puzzle = DailyManager::Instance()->AllDayPuzzleDatas()->Find(day);
        // A day without a puzzle counts as 0, the same as one never worked on.
        return puzzle ? puzzle->GetCompletePersent() : 0;
    }

    static int Trophies() {
        for (const AchievementData& achievement : AchievementManager::Instance()->achievementDatas) {
            if (achievement.completeDatas[0].conditionType == AchievementType::GetDailyTrophy)
                return achievement.progress;
        }
        // -1 tells a missing achievement from one with no progress.
        return -1;
    }

    static int DailyTaskProgress() { return DailyTaskManager::Instance()->TodayTaskDatas().at(0).curProgress; }
};

/// The medal of a month's cup is paid with the win of the month's last day, and saved with it, seconds before the
/// star lands on the calendar and seconds before the automatic save; the landing pays nothing more.
TEST_F(DailyChallengeTest, AMonthsCupIsOnTheDiskWithTheWinOfItsLastDay) {
    LaunchWithWonDays({{2026, 3, 31}, 12 * 3600}, {{{2026, 3, 1}, 30}});
    OpenCalendar();
    Tap("play_day");
    WaitUntilPlaying(*this);
    SolveAllBut(*this, 1);
    // Going to the background lets the app save beforehand, so a trophy found in the file after
    // the win was saved with the win.
    Background();
    Win();
    ASSERT_EQ(TopPopup(), "puzzle_daily_completed");
    EXPECT_EQ(Trophies(), 1);
    // Stays -1 if the file lacks the achievement, so the check fails for that too.
    int saved = -1;
    const Json file = SaveFile("achievement_manager");
    for (const Json& achievement : file["savedAchievementDatas"].Items()) {
        if (achievement["savedCells"][0]["aType"].AsInt() == static_cast<int>(AchievementType::GetDailyTrophy))
            saved = achievement["progress"].AsInt();
    }
    EXPECT_EQ(saved, 1);

    Tap("complete_continue");
    WaitUntil([this] { return TextOf("month_stars") != ""; });
    Wait(2.5);
    EXPECT_EQ(Trophies(), 1);
}

TEST_F(DailyChallengeTest, ItsDaysCrossMidnightAMonthsEndALeapDayAndANewYearThroughRestarts) {
    // February 2028 has 29 days and lacks its last two, December its last one; the end of each
    // month is played out below.
    LaunchWithWonDays({{2028, 2, 28}, 23 * 3600 + 58 * 60}, {{{2028, 2, 1}, 27}, {{2028, 12, 1}, 30}});
    OpenCalendar();
    EXPECT_EQ(TextOf("month"), "February 2028");
    EXPECT_EQ(TextOf("month_stars"), "27/29");
    WinSelectedDay(180);
    EXPECT_EQ(Completion({2028, 2, 28}), 1) << "the day that was started is the one won";
    EXPECT_EQ(TextOf("month_stars"), "28/29");
    EXPECT_EQ(DailyTaskProgress(), 1) << "the tasks of the day before last until the next start";
    EXPECT_EQ(Trophies(), 0);

    Restart();
    EXPECT_EQ(DailyTaskProgress(), 0) << "the leap day has tasks of its own";
    EXPECT_EQ(TextOf("daily_date"), "2/29/2028");
    EXPECT_EQ(TextOf("daily_action"), "Play");
    OpenCalendar();
    WinSelectedDay();
    EXPECT_EQ(TextOf("month_stars"), "29/29");
    EXPECT_EQ(Trophies(), 1) << "the month's cup";
    Tap("cups");
    Wait(0.5);
    EXPECT_EQ(TextOf("cup_days_2028_2"), "29/29");
    // The cups run up to the current month, so March has none yet.
    EXPECT_FALSE(IsVisible("cup_days_2028_3"));

    WallClock().Set({{2028, 3, 1}, 9 * 3600});
    Restart();
    OpenCalendar();
    EXPECT_EQ(TextOf("month"), "March 2028");
    EXPECT_FALSE(IsVisible("next_month"));
    Tap("previous_month");
    EXPECT_EQ(TextOf("month_stars"), "29/29");

    WallClock().Set({{2028, 12, 31}, 23 * 3600 + 58 * 60});
    Restart();
    OpenCalendar();
    EXPECT_EQ(TextOf("month"), "December 2028");
    WinSelectedDay(180);
    EXPECT_EQ(Completion({2028, 12, 31}), 1);
    // December had 30 won days from the file; its 31st makes the second cup.
    EXPECT_EQ(Trophies(), 2);

    Restart();
    EXPECT_EQ(DailyTaskProgress(), 0) << "a new year, although its day is the first";
    OpenCalendar();
    EXPECT_EQ(TextOf("month"), "January 2029");
    Tap("cups");
    Wait(0.5);
    EXPECT_EQ(TextOf("cup_days_2029_1"), "0/31");
    EXPECT_FALSE(IsVisible("cup_days_2029_2"));
}

/// The days that were not played keep their text as it stands in the file, and a file with nothing new is left alone.
TEST_F(DailyChallengeTest, ItsFileIsRewrittenOnlyForAChangeAndKeepsTheTextOfEveryOtherDay) {
    LaunchWithWonDays({{2026, 3, 9}, 12 * 3600}, {{{2026, 3, 1}, 8}});
    const std::string path = SaveFilePath("daily_manager");
    const std::string written = *platform::files::Read(path);
    OpenCalendar();
    // Six seconds and a trip to the background give the app its chances to save, and it must use
    // neither.
    Wait(6);
    Background();
    EXPECT_EQ(*platform::files::Read(path), written) << "nothing changed";

    Tap("play_day");
    WaitUntilPlaying(*this);
    // Ten cells stay blank, so the day is saved as begun and not won; with the eight from the file
    // that makes nine.
    SolveAllBut(*this, 10);
    Quit();
    const std::string saved = *platform::files::Read(path);
    const Json days = (*Json::Parse(saved))["allDayPuzzleDatas"];
    const Json before = (*Json::Parse(written))["allDayPuzzleDatas"];
    ASSERT_EQ(days.Count(), 9);
    for (int day = 0; day < 8; ++day) EXPECT_EQ(days[day].ToString(), before[day].ToString()) << day;
    EXPECT_EQ(days[8]["key"].AsString(), "2026-3-9");
    EXPECT_EQ(Json::Parse(saved)->ToString(), saved) << "the file's text is whole and in its usual form";

    Launch();
    EXPECT_EQ(*platform::files::Read(path), saved);
    EXPECT_GT(Completion({2026, 3, 9}), 0);
}

TEST_F(DailyChallengeTest, TheCalendarSelectsTheLastOpenDayDimsTheFutureAndEndsAtItsFirstMonth) {
    // The 9th and 10th are won, so the last open day up to today is the 8th.
    LaunchWithWonDays({{2021, 2, 10}, 12 * 3600}, {{{2021, 2, 9}, 10}});
    OpenCalendar();
    EXPECT_TRUE(IsVisible("play_day"));
    EXPECT_FALSE(IsTappable("day_11"));
    Tap("play_day");
    WaitUntilPlaying(*this);
    EXPECT_EQ(DailyManager::Instance()->GetYearMonthDay(), "2021-2-8") << "a future day cannot be chosen";
    Back();
    OpenCalendar();

    Tap("day_10");
    EXPECT_FALSE(IsVisible("play_day"));
    EXPECT_EQ(TextOf("day_date"), "2/10/2021");
    EXPECT_EQ(TextOf("day_difficulty"), "Easy");
    Tap("previous_month");
    EXPECT_EQ(TextOf("month"), "January 2021");
    EXPECT_FALSE(IsVisible("previous_month"));
    EXPECT_TRUE(IsTappable("day_31"));
    Tap("next_month");
    EXPECT_FALSE(IsVisible("next_month"));

    // Both ends of each band are tried: 0 to 1000 is easy, up to 4999 medium, up to 8999 hard and
    // up to 10000 expert.
    for (const auto& [draw, groupId] : {std::pair{0, "easy"},
                                        {1000, "easy"},
                                        {1001, "medium"},
                                        {4999, "medium"},
                                        {5000, "hard"},
                                        {8999, "hard"},
                                        {9000, "expert"},
                                        {10000, "expert"}}) {
        EXPECT_EQ(DailyManager::GroupIdOfDraw(draw), std::string(groupId)) << draw;
    }
}

TEST_F(DailyChallengeTest, TheKillerEditionDrawsItsDaysFromPuzzlesWithCages) {
    options.packageId = KILLER_PACKAGE_ID;
    for (const std::uint64_t seed : {1, 2, 3}) {
        options.seed = seed;
        LaunchPastFirstRun(*this);
        OpenCalendar();
        Tap("play_day");
        WaitUntilPlaying(*this);
        // The group's name carries no sign of cages, so the puzzle's text is looked up among the
        // files of the matching killer library.
        const PuzzleLibrary killer = PuzzleLibrary::Named("killer_" + Puzzle().groupId);
        const std::vector<std::string>& killerFiles = killer.Files();
        EXPECT_NE(std::ranges::find(killerFiles, Puzzle().FileText()), killerFiles.end()) << Puzzle().groupId;
        Quit();
        // Moving on a day after quitting gives the next launch a day it has not started.
        Skip(DAY);
    }
}

}  // namespace
