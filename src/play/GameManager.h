#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "framework/save/SaveableManager.h"
#include "play/GameMode.h"
#include "play/game/GameSettings.h"
#include "puzzle/PuzzleGroupData.h"

namespace Pellorin::Sudoku {

class AutoComplete;
class PuzzleBoard;
class PuzzleData;
struct GameResult;

/// Runs the Sudoku game: which puzzle is on the board and in which mode, its clock, pause and mistakes, what follows
/// a win or a loss, and the player's settings. Its operations are defined under game/, one file to a job.
class GameManager final : public SaveableManager<GameManager> {
public:
    using Puzzle = std::shared_ptr<PuzzleData>;

    /// The parts of the game screen that the manager drives.
    struct View {
        PuzzleBoard* puzzleBoard = nullptr;
        /// Shown while the setting "mistakes" is on.
        Node* mistakeLabel = nullptr;
        /// "1/3".
        Text* mistakeTimes = nullptr;
        /// The two icons of the pause button, and what covers the board during a pause.
        Node* pauseSp = nullptr;
        Node* playSp = nullptr;
        Node* playImage = nullptr;
        /// Slides between the places of the two markers, and is inactive while it is away.
        Node* autoCompleteButton = nullptr;
        Node* showPostion = nullptr;
        Node* hidePostion = nullptr;
    };

    explicit GameManager(View view);

    // What is being played.
    GameMode GetGameMode() const { return gameMode; }
    /// The puzzle on the board; none once it is solved.
    const Puzzle& ActivePuzzleData() const { return activePuzzleData; }
    /// The last normal puzzle, finished or not.
    const Puzzle& NotDailyActivePuzzleData() const { return notDailyActivePuzzleData; }
    /// The last solved puzzle of each of the other modes.
    const Puzzle& DailyActivePuzzleData() const { return dailyActivePuzzleData; }
    const Puzzle& KillerActivePuzzleData() const { return killerActivePuzzleData; }
    void SetActivePuzzleData(Puzzle puzzle) { activePuzzleData = std::move(puzzle); }
    void SetNotDailyActivePuzzleData(Puzzle puzzle) { notDailyActivePuzzleData = std::move(puzzle); }
    void SetDailyActivePuzzleData(Puzzle puzzle) { dailyActivePuzzleData = std::move(puzzle); }
    void SetKillerActivePuzzleData(Puzzle puzzle) { killerActivePuzzleData = std::move(puzzle); }
    /// Whether there is a normal game to continue or restart.
    bool HasUnfinishedGame() const;

    /// This edition's groups. The list never changes, so pointers into it stay good.
    std::vector<PuzzleGroupData>& PuzzleGroupDatas() { return puzzleGroups; }
    /// Null when this edition has no such group.
    PuzzleGroupData* GetPuzzleGroup(std::string_view id);
    bool KillerSwitchOn() const { return killerSwitchOn; }

    /// A group's name, whose upper case is the key of its title, or the day of a daily game.
    std::string ActivePuzzleDifficultyStr();
    /// The localised caption for it.
    std::string GetPuzzleDifficultyDescStr() const;
    std::string ActivePuzzleTimeStr() const;
    /// The same for the last normal game.
    std::string NotActivePuzzleDifficultyStr();
    std::string NotActivePuzzleTimeStr() const;

    // Starting a game.
    /// Gives up the current game for another of its group.
    void PlayNewGame();
    void PlayNewGame(const std::string& groupId);
    /// These two keep the mode and the mistake limit as they are.
    void PlayNewGame(int groupIndex);
    void PlayNewGame(PuzzleGroupData& group);
    /// `newGame` says that the puzzle has just been drawn for its day.
    void PlayDailyGame(Puzzle dailyPuzzleData, bool newGame);
    void PlayDailyGameAgain();
    void PlayKillerSudoku(Puzzle killerSudoku);
    /// Starts the active puzzle afresh.
    void PlayGameAgain();
    /// Both take up the unfinished normal game, whatever has been played since.
    void ContinueActiveGame();
    void RestartUnfinishedGame();
    /// Offers hints, or more mistakes, for an ad as a game begins.
    void ShowToolAds(const std::string& groupId);
    /// A puzzle has been put on the board, whether or not the game screen was showing already.
    Event<> OnGameStarted;

    // During play.
    /// The clock and the board stand still: in a pause, while a game opens, and once it is won or lost.
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool paused) { isPaused = paused; }
    /// Pauses a running game and resumes a paused one. A game that is over, or still opening, stays as it is.
    void PressPauseGame(bool showPopup);
    int Mistakes() const;
    /// Reaching the limit loses the game.
    void SetMistakes(int count);
    int MaxMistakes() const { return maxMistakes; }
    void SetMaxMistakes(int limit);
    void RecordNoteUse();
    /// Brings the button in if few enough blank cells are left.
    void ShowAutoCompleteButton();
    void AutoPlaceNum();
    void ShowHelpPopup();
    /// Stops auto-complete and the board's routines.
    void CloseAllRoutine();

    // The end of a game.
    /// Gives one mistake of a lost game back for a rewarded ad.
    void ShowRewardAD();
    /// Ends the win streak of the active puzzle's group.
    void TurnOver();
    void ActivePuzzleCompleted();
    /// Goes back, unless the player has left the game screen already.
    void LeaveGameScreen();

    // Settings.
    const GameSettings& Settings() const { return settings; }
    bool ShowIncorrectNumbers() const { return settings.showIncorrectNumbers; }
    bool RemoveNumbersFromNotes() const { return settings.removeNumbersFromNotes; }
    bool HideAllPlacedNumbers() const { return settings.hideAllPlacedNumbers; }
    bool LiveModeOpen() const { return settings.liveModeOpen; }
    bool FlowerShowAtHome() const { return settings.flowerShowAtHome; }
    bool EnableSmartReminder() const { return settings.enableSmartReminder; }
    int HintsPerCompletedPuzzle() const { return hintsPerCompletedPuzzle; }
    int NumLevelsTillAdd() const { return numLevelsTillAdd; }
    /// Takes a `GameSetting` name.
    void SetGameSetting(const std::string& setting, bool value);
    Event<const std::string&> OnGameSettingChanged;

    std::string SaveId() const override { return "game_manager"; }
    Json Save() override;

private:
    static constexpr char SCREEN_ID[] = "game";

    void OnAttach() override;
    void OnCreate() override;
    void OnInitialize() override;
    void OnUpdate() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    /// Where the active puzzle's statistics are kept. Null for a group that this edition lacks.
    PuzzleGroupData* StatisticsGroup();
    bool IsPlayable() const;
    void ShowPauseState(bool paused);
    void Resume();
    void ShowMistakes();

    void PlayGame(Puzzle puzzle);
    void TakeAsNormalGame(const Puzzle& puzzle);
    bool ShowHelp();
    bool ShowDailyDesc();
    void PlayOpening(Action then);
    void OnOpeningPlayed();
    void ShowPercent(const std::string& groupId);
    void BeginPlay();
    /// Ends the opening, and drops whichever of its steps are still to come.
    void EndOpening();
    /// A callback that does nothing once the current opening has ended.
    Action DuringOpening(Action step);

    void LoseGame();
    void OnGameOverClosed(bool cancelled);
    void GoOnWith(int mistakesKept);
    void Revive();

    void OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen);
    GameResult RecordWin(const Puzzle& puzzle);
    void CompleteNormalGame(const Puzzle& puzzle);
    void CompleteDailyGame(const Puzzle& puzzle);
    void CompleteKillerGame(const Puzzle& puzzle);

    View view;
    AutoComplete* autoComplete = nullptr;
    std::vector<PuzzleGroupData> puzzleGroups;
    GameSettings settings;
    bool killerSwitchOn = false;
    /// Only shown: nothing pays these hints.
    int hintsPerCompletedPuzzle = 0;
    /// These two are only carried from one save to the next.
    int numLevelsTillAdd = 0;
    int bestScore = 0;

    GameMode gameMode = GameMode::Normal;
    Puzzle activePuzzleData;
    Puzzle notDailyActivePuzzleData;
    Puzzle dailyActivePuzzleData;
    Puzzle killerActivePuzzleData;
    /// Empty before the first game.
    std::string curGroupId;
    bool isPaused = false;
    int mistakes = 0;
    int maxMistakes = 0;
    bool needShowPercent = true;
    /// From a game's start until its clock runs.
    bool isOpening = false;
    int openingsEnded = 0;
};

}  // namespace Pellorin::Sudoku
