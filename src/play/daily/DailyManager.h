#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "framework/save/SaveableManager.h"
#include "play/daily/DayPuzzles.h"
#include "puzzle/PuzzleGroupData.h"

class DayNum;

namespace Pellorin::Sudoku {

/// One puzzle for each day since 2021: draws and keeps them, and drives the calendar that they are played from.
///
/// Its file can be large, so it is read a moment after the start, and parsed on a worker's thread. Until then no day
/// counts as played, none can be started, and nothing is written.
class DailyManager final : public SaveableManager<DailyManager> {
public:
    static constexpr char SCREEN_ID[] = "daily";
    static constexpr int FIRST_YEAR = 2021;

    struct View {
        /// In reading order, seven to a week from Sunday. A month needs up to 37.
        std::vector<DayNum*> monthDays;
        /// The twelve cups.
        std::vector<Sprite> SpriteList;
        Button* playButton = nullptr;
        /// To the previous and the next month.
        Button* preDayButton = nullptr;
        Button* nextDayButton = nullptr;
        Text* MonthText = nullptr;
        Image* MonthCup = nullptr;
        Text* monthCompleteText = nullptr;
        /// The result of a finished day, in place of the play button.
        Node* completeObject = nullptr;
        Text* CompleteDayText = nullptr;
        Text* CompleteDayScoreText = nullptr;
        Text* CompleteDayDifficultyText = nullptr;
        Text* CompleteDayTimeText = nullptr;
    };

    DailyManager(View view, std::vector<PuzzleGroupData> puzzleGroups);
    /// Years of days take a while to free, and are freed over the frames that follow.
    ~DailyManager() override;

    // The days.
    /// The group that a draw from 0 to 10000 stands for.
    static const char* GroupIdOfDraw(int draw);
    /// Plays the selected day, unless it is finished.
    void PlayDaily();
    /// Today's puzzle; null until it has been played.
    std::shared_ptr<const PuzzleData> GetDateNowData() const;
    int GetMonthCompleteDays(int year, int month, int daysInMonth) const;
    bool CheckMonthCompleted(int year, int month) const;
    /// Empty until the file has been read.
    const std::optional<DayPuzzles>& AllDayPuzzleDatas() const { return allDayPuzzleDatas; }
    void SetAllDayPuzzleDatas(DayPuzzles days);
    const std::shared_ptr<PuzzleData>& ActivePuzzleData() const { return activePuzzleData; }
    void SetActivePuzzleData(std::shared_ptr<PuzzleData> puzzle) { activePuzzleData = std::move(puzzle); }

    /// The statistics of all daily games.
    PuzzleGroupData& GroupData() { return groupData; }
    /// Those of the groups that the puzzles are drawn from, taken together.
    PuzzleGroupData GetDailyDatas() const;

    // The calendar.
    /// Opens it on this month.
    void ShowDailyChallenge();
    void preDayCall();
    void nextDayCall();
    /// For the cell itself: see `DayNum::SelectedStatus`.
    void SelecteDayNum(DayNum& dayNum);
    /// Shows how far the selected day has come, on the return from its game.
    void BackHandler();
    /// The key of the selected day.
    std::string GetYearMonthDay() const { return DayPuzzles::KeyOf(SelectedDate()); }
    /// `month` counts from 0.
    const Sprite& GetMonthCup(int month) const { return view.SpriteList.at(month); }
    /// Whether that is today's month.
    static bool isLastMonth(int year, int month);
    static bool isBeginMonth(int year, int month) { return year == FIRST_YEAR && month == 1; }
    static bool isLastDay(int /*year*/, int /*month*/, int /*day*/) { return true; }

    // The star of a finished day.
    /// The selected day has just been won.
    void CompletedTheDayChallenge();
    /// Whether its star has yet to fly.
    bool CheckCompletedAnimation() const { return needPlayStarAnimation; }
    /// Flies a star from `position` to that day's cell.
    void PlayAtartAnimation(const Template<>& starTemplate, Node& position);

    std::string SaveId() const override { return "daily_manager"; }
    bool ShouldSave() const override;
    bool TracksChanges() const override { return true; }
    Json Save() override;
    void OnSaved() override { needsWriting = false; }

    /// The file has been read.
    Event<> InitCompletedAction;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void LoadFile();
    void LoadSaveData(bool exists, const Json& saveData) override;

    std::shared_ptr<const PuzzleData> PuzzleOf(Date day) const;
    /// From 0, for a day that was never played, to 1.
    float CompletionOf(Date day) const;
    bool IsFinished(Date day) const { return CompletionOf(day) >= 1; }
    std::shared_ptr<PuzzleData> DrawPuzzle();

    Date SelectedDate() const;
    /// The cell that a day has while its month is displayed.
    DayNum& CellOf(Date day) const;
    void ShowMonth(Date day);
    void SetupMonthDayNum();
    void ShowMonthHeading();
    void ShowResult(Date day);

    Routine FlyStar(Handle<Node> star, Date day);
    void LandStar(Date day);

    View view;
    /// Never saved, so each run begins with all of their puzzles unplayed.
    std::vector<PuzzleGroupData> puzzleGroups;
    std::optional<DayPuzzles> allDayPuzzleDatas;
    /// Those that a worker rebuilt from the file, for the load to take.
    std::optional<DayPuzzles> preparedDays;
    PuzzleGroupData groupData;
    std::shared_ptr<PuzzleData> activePuzzleData;

    /// The statistics as they were last read or handed to the save manager.
    std::string savedGroupText;
    /// The file lacks something that the comparisons would not find: it is missing, or its last write failed.
    bool needsWriting = false;

    /// The displayed month.
    int currentYear = FIRST_YEAR;
    int currentMonth = 1;
    /// Null until a month has been built.
    DayNum* currentDayNum = nullptr;
    bool needPlayStarAnimation = false;
    Date starDay;
};

}  // namespace Pellorin::Sudoku
