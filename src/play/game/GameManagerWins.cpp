// What follows a solved puzzle.
#include "framework/Utilities.h"
#include "framework/popup/PopupManager.h"
#include "framework/save/SaveManager.h"
#include "framework/screen/ScreenManager.h"
#include "play/GameManager.h"
#include "play/PlayCounters.h"
#include "play/board/PuzzleBoard.h"
#include "play/game/AutoComplete.h"
#include "play/game/WinRewards.h"
#include "play/game/popups/PuzzleCompletePopup.h"
#include "play/game/popups/PuzzleDailyCompletedPopup.h"
#include "progression/level/LevelManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "puzzle/PuzzleData.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

namespace {

void ReportCompleted(const std::string& groupName) {
    AnalyticsHelper::Event("GAME_" + Utilities::ToUpper(groupName) + "_COMPLETED");
}

void ReportChoice(const std::string& choice, const std::string& groupName) {
    AnalyticsHelper::Event(choice + "_" + Utilities::ToUpper(groupName) + "_IN_COMPLETE_POPUP");
}

}  // namespace

void GameManager::ActivePuzzleCompleted() {
    const Puzzle puzzle = activePuzzleData;
    if (!puzzle) return;
    puzzle->isOver = true;
    EndOpening();
    autoComplete->Withdraw();
    // The player may have paused, or opened something, during the last wave.
    PopupManager::Instance()->CloseAllPopup();
    ShowPauseState(false);
    isPaused = true;

    if (gameMode != GameMode::Killer) LevelManager::Instance()->CompleteRecord(*puzzle);
    switch (gameMode) {
        case GameMode::Normal: CompleteNormalGame(puzzle); break;
        case GameMode::Daily: CompleteDailyGame(puzzle); break;
        case GameMode::Killer: CompleteKillerGame(puzzle); break;
    }
    WinRewards::ForAnyGame(*puzzle);
    // A normal or Killer win counts toward the daily gifts as it happens, so that the count is saved with the win.
    if (gameMode != GameMode::Daily) DailyTaskManager::Instance()->AddCompletedPuzzle();

    activePuzzleData = nullptr;
    auto& counters = RunWide<PlayCounters>();
    ++counters.completedPuzzleCount;
    counters.mainShowCounter = 0;
    // So that no crash loses a win: at the end of this frame, with what the popup pays as it shows.
    SaveManager::SaveNow();
}

void GameManager::OnSwitchingScreens(const std::string& fromScreen, const std::string&) {
    if (fromScreen != SCREEN_ID || !activePuzzleData) return;
    CloseAllRoutine();
    // Leaving during the last wave wins the game at once, so that the next screen never offers to continue it.
    if (std::vector<int> counts; activePuzzleData->CheckBoard(counts)) ActivePuzzleCompleted();
}

GameResult GameManager::RecordWin(const Puzzle& puzzle) {
    // A saved game may be of a group that this edition lacks. It can be won, but counts in no statistics.
    PuzzleGroupData unlisted(puzzle->groupId, puzzle->groupId);
    PuzzleGroupData* group = StatisticsGroup();
    GameResult result = AddWin(group ? *group : unlisted, puzzle);
    result.isKiller = view.puzzleBoard->IsKiller();
    if (result.isNewBestScore) bestScore = result.score;
    return result;
}

void GameManager::CompleteNormalGame(const Puzzle& puzzle) {
    const GameResult result = RecordWin(puzzle);
    WinRewards::ForNormalGame(*puzzle, result.title);
    ReportCompleted(result.title);

    const auto closed = [this, group = StatisticsGroup(), title = result.title](bool cancelled, const PopupData&) {
        ReportChoice(cancelled ? "CLOSE" : "NEW_GAME", title);
        if (!cancelled && group) {
            needShowPercent = true;
            PlayNewGame(*group);
        }
        if (!activePuzzleData) LeaveGameScreen();
    };
    PopupManager::Instance()->Show(PuzzleCompletePopup::ID, PopupData(result), Guard(*this, closed));
}

void GameManager::CompleteDailyGame(const Puzzle& puzzle) {
    dailyActivePuzzleData = puzzle;
    AnalyticsHelper::Event("DAILY_GAME_COMPLETED");
    PopupManager::Instance()->Show(PuzzleDailyCompletedPopup::ID, PopupData(RecordWin(puzzle)));
    WinRewards::ForDailyGame();
}

void GameManager::CompleteKillerGame(const Puzzle& puzzle) {
    killerActivePuzzleData = puzzle;
    GameResult result = RecordWin(puzzle);
    const std::string groupName = std::exchange(result.title, puzzle->groupId);
    ReportCompleted(puzzle->groupId);

    const auto closed = [this, groupName](bool, const PopupData&) {
        view.puzzleBoard->SetIsKiller(false);
        ReportChoice("CLOSE", groupName);
        LeaveGameScreen();
    };
    PopupManager::Instance()->Show(PuzzleCompletePopup::ID, PopupData(result), Guard(*this, closed));
}

void GameManager::LeaveGameScreen() {
    ScreenManager& screens = *ScreenManager::Instance();
    if (screens.CurrentScreenId() == SCREEN_ID) screens.Back();
}

}  // namespace Pellorin::Sudoku
