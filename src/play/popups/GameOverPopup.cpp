/*
 * Offers the ways on after a lost game, depending on whether a rewarded ad is ready and on the
 * game mode passed in.
 */
#include "play/popups/GameOverPopup.h"

#include "engine/ui/Button.h"
#include "play/GameManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;
using namespace Pellorin::Sudoku;

void GameOverPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    AnalyticsHelper::Event("SHOW_GAME_OVER");
    // Checked once for each showing; an ad that arrives later does not bring the offer back.
    view.adsButton->SetActive(MobileAdsManager::Instance()->RewardADGetReady());
    view.newGameButton->SetActive(inData.Get<GameMode>(0) == GameMode::Normal);
}

void GameOverPopup::StartOver() {
    Hide(false);
    GameManager& game = *GameManager::Instance();
    // A daily game has its own restart; the other modes share one.
    game.GetGameMode() == GameMode::Daily ? game.PlayDailyGameAgain() : game.PlayGameAgain();
}
