// A game in progress: the pause, auto-complete, the mistakes and the loss that they lead to.
#include "engine/ui/Text.h"
#include "framework/popup/PopupManager.h"
#include "framework/save/SaveManager.h"
#include "platform/Platform.h"
#include "play/GameManager.h"
#include "play/board/PuzzleBoard.h"
#include "play/game/AutoComplete.h"
#include "play/game/GamePreferences.h"
#include "play/game/GroupKinds.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "puzzle/PuzzleData.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

namespace {

constexpr char GAME_OVER_POPUP[] = "game_over";

}  // namespace

// Works as a toggle: a press on a paused game resumes it, whatever showPopup says. The popup gets
// the time, mistakes and group as they stand at the pause.
void GameManager::PressPauseGame(bool showPopup) {
    if (!IsPlayable()) return;
    Log::Info("[GameManager] The game is {}", isPaused ? "resumed" : "paused");
    if (isPaused) return Resume();

    isPaused = true;
    ShowPauseState(true);
    view.puzzleBoard->PauseGame();
    if (!showPopup) return;
    const PuzzleData& puzzle = *activePuzzleData;
    PopupManager::Instance()->Show("pause_popup", PopupData(puzzle.elapsedTime, puzzle.mistakes, puzzle.groupId));
}

void GameManager::Resume() {
    isPaused = false;
    ShowPauseState(false);
    view.puzzleBoard->ResumeGame();
}

// The play images show while paused, the pause image while running. PlayGame holds the game paused
// without calling this, so the opening looks like a running game.
void GameManager::ShowPauseState(bool paused) {
    view.playImage->SetActive(paused);
    view.playSp->SetActive(paused);
    view.pauseSp->SetActive(!paused);
}

void GameManager::RecordNoteUse() {
    if (activePuzzleData) activePuzzleData->useNote = 1;
}

void GameManager::ShowAutoCompleteButton() {
    if (activePuzzleData) autoComplete->OfferFor(*activePuzzleData);
}

void GameManager::AutoPlaceNum() {
    if (!IsPlayable()) return;
    // On a paused game the first press just resumes; a second one is needed to start filling in.
    isPaused ? Resume() : autoComplete->Run();
}

// EndOpening makes pending opening steps void, so a late animation or popup callback cannot start
// play after the player has left.
void GameManager::CloseAllRoutine() {
    EndOpening();
    autoComplete->Stop();
    view.puzzleBoard->StopAllRoutines();
}

int GameManager::Mistakes() const {
    return activePuzzleData ? activePuzzleData->mistakes : mistakes;
}

// The count is kept twice: in the manager, where the label reads it, and in the puzzle, which
// carries it along when resumed. Reaching maxMistakes loses at once, so with a limit of 3 the
// third mistake ends the game.
void GameManager::SetMistakes(int count) {
    mistakes = count;
    ShowMistakes();
    if (!activePuzzleData) return;
    activePuzzleData->mistakes = count;
    if (count >= maxMistakes) LoseGame();
}

void GameManager::SetMaxMistakes(int limit) {
    maxMistakes = limit;
    ShowMistakes();
}

void GameManager::ShowMistakes() {
    view.mistakeTimes->SetText(fmt::format("{}/{}", mistakes, maxMistakes));
}

// Setting isOver makes IsPlayable false until GoOnWith or a new start clears it, so the pause and
// auto-complete buttons do nothing behind the popup.
void GameManager::LoseGame() {
    isPaused = true;
    activePuzzleData->isOver = true;
    autoComplete->Stop();
    AchievementManager::Instance()->CompleteAchievement(AchievementType::MakeMistake3Times);
    SaveManager::SaveNow();
    // The lost puzzle is remembered so that a popup closed after another game has started does not
    // change that game.
    const auto closed = [this, lost = activePuzzleData](bool cancelled, const PopupData&) {
        if (lost == activePuzzleData) OnGameOverClosed(cancelled);
    };
    PopupManager::Instance()->Show(GAME_OVER_POPUP, PopupData(gameMode), Guard(*this, closed));
}

void GameManager::OnGameOverClosed(bool cancelled) {
    if (gameMode == GameMode::Normal) {
        AnalyticsHelper::Event("GAME_" + Utilities::ToUpper(curGroupId) + "_FAILED");
        // ShowToolAds reads this later to decide whether to offer extra mistakes. Losing in a
        // group that is not hard clears it.
        Machine().preferences.SetInt(GamePreference::OFFER_EXTRA_MISTAKES, IsHardGroup(curGroupId) ? 1 : 0);
    } else {
        AnalyticsHelper::Event("DAILY_GAME_FAILED");
    }
    if (cancelled) return;

    if (gameMode == GameMode::Daily) AnalyticsHelper::Event("DAILY_GAME_FAILED_AGAIN");
    // Not cancelling keeps the board as it is and clears the mistakes, at the price of the win
    // streak that TurnOver resets.
    GoOnWith(0);
    TurnOver();
}

// The count has to be below maxMistakes, or SetMistakes would call LoseGame again before the lines
// after it reopen the game.
void GameManager::GoOnWith(int mistakesKept) {
    SetMistakes(mistakesKept);
    isPaused = false;
    activePuzzleData->isOver = false;
    SaveManager::SaveSoon();
}

void GameManager::TurnOver() {
    if (!activePuzzleData) return;
    if (PuzzleGroupData* group = StatisticsGroup()) group->SetCurrentWinStreak(0);
}

void GameManager::ShowRewardAD() {
    const auto granted = [this, lost = activePuzzleData] {
        // The reward may arrive late. It counts only if the same puzzle is still active and still
        // lost, so it cannot revive a game twice or touch a newer one.
        if (lost && lost == activePuzzleData && lost->isOver) Revive();
    };
    MobileAdsManager::Instance()->ShowRewardAd({}, Guard(*this, granted));
}

void GameManager::Revive() {
    DailyTaskManager::Instance()->CompleteWatchADS();
    AnalyticsHelper::Event("GET_EXTRA_MISTAKE_IN_GAME_OVER");
    Machine().preferences.SetInt(GamePreference::OFFER_EXTRA_MISTAKES, 0);
    // Leaves room for one mistake: with a limit of 3 the player goes on at 2, and the next mistake
    // loses again.
    GoOnWith(maxMistakes - 1);
    AchievementManager::Instance()->CompleteAchievement(AchievementType::ReviveTimes);
    PopupManager::Instance()->GetPopupById(GAME_OVER_POPUP)->Hide(true);
}

}  // namespace Pellorin::Sudoku
