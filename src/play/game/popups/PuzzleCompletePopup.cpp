/*
 * Fills the window shown after a win. The base class handles the popup data first, then the code
 * here reads the inherited `result` to pick the button, the score and the growth label. Two
 * further methods send analytics events, and one of them also pays a hint and credits the daily ad
 * task.
 */
#include "play/game/popups/PuzzleCompletePopup.h"

#include "engine/ui/Text.h"
#include "framework/Edition.h"
#include "garden/EarnedGrowth.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/level/LevelManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "puzzle/PuzzleData.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

void PuzzleCompletePopup::OnShowing(const PopupData& inData) {
    CompletionPopup::OnShowing(inData);

    // Exactly one button is active: a Killer win outside the Killer edition gets continue, other
    // wins get new game.
    const bool offersNewGame = IsKillerEdition() || !result.isKiller;
    view.newGameButton->SetActive(offersNewGame);
    view.continueButton->SetActive(!offersNewGame);
    view.starScoreText->SetText(std::to_string(result.score));
    view.newBestStarScore->SetActive(result.isNewBestScore);

    const int growth = EarnedGrowth::ForGroup(result.puzzle->groupId);
    // A growth of 0 hides the object.
    view.growValObj->SetActive(growth > 0);
    view.growValRewardTxt->SetText(fmt::format("+{}", growth));
}

void PuzzleCompletePopup::OnLevelUpClosed() {
    AnalyticsHelper::Event("LEVEL_UP_EVENT", "LEVEL_UP", std::to_string(LevelManager::Instance()->PreLevel()));
}

void PuzzleCompletePopup::OnRewardAdGranted() {
    AnalyticsHelper::Event("GET_AD_HINTS_IN_COMPLETED");
    CurrencyManager::Instance()->Give(CurrencyManager::HINTS, 1);
    DailyTaskManager::Instance()->CompleteWatchADS();
}

}  // namespace Pellorin::Sudoku
