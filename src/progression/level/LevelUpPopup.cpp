/*
 * Runs the level-up as a timed sequence. The old level fades into the new one, ShowArrb commits
 * the level and saves, the gained abilities appear row by row, and then the reward is offered. The
 * reward state guards the buttons: a tap counts while it is Offered, and paying or waiting for an
 * ad leaves that state. Paying hides the popup, and hiding it checks the avatar unlocks and saves
 * again.
 */
#include "progression/level/LevelUpPopup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Edition.h"
#include "framework/GameConst.h"
#include "framework/localization/Localize.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/SoundManager.h"
#include "progression/avatars/UserDataManager.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/level/LevelManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {
namespace {

constexpr int PLAIN_REWARD = 1;
constexpr int AD_REWARD = 3;
constexpr float LEVEL_FADE_SECONDS = 0.25f;
constexpr float LEVEL_HOLD_SECONDS = 0.5f;
constexpr float ROW_SECONDS = 0.2f;

int CurrentLevel() {
    return LevelManager::Instance()->curLevel;
}

/// "5_autonotes".
std::string RewardLabel() {
    return fmt::format("{}_{}", CurrentLevel(), LevelUpPopup::GetRewardId());
}

// Alpha is set to 0 before the tween starts, so the node fades in from nothing even if it was
// shown before.
void FadeIn(Node& node) {
    Tween::Fade(node.SetActive(true).Group().SetAlpha(0), 1, ROW_SECONDS);
}

}  // namespace

void LevelUpPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    // Clears what an earlier showing left behind; taps do nothing until OfferReward.
    reward = Reward::Unavailable;
    view.TapButton->SetActive(false);
    view.arrb->SetActive(false);
    view.content->SetActive(true);
    ShowWallet();
    SoundManager::Instance()->Play("level-up");
    StartRoutine(CountLevelUp());
}

void LevelUpPopup::OnHiding() {
    Popup::OnHiding();
    // With the reward, if one was paid.
    UserDataManager::Instance()->CheckUnlockAvatarAndCircle();
    SaveManager::SaveNow();
}

// Reads preLevel for the old number, which works only before ShowArrb, as the commit makes both
// levels equal. The steps take 0.25 + 0.25 + 0.5 = 1 second.
Routine LevelUpPopup::CountLevelUp() {
    CanvasGroup& number = view.levelTxt->GetNode().Group().SetAlpha(1);
    view.levelTxt->SetText(LevelManager::LevelText(LevelManager::Instance()->preLevel));
    Tween::Fade(number, 0, LEVEL_FADE_SECONDS).SetEase(Ease::Linear);
    co_await Seconds(LEVEL_FADE_SECONDS);
    view.levelTxt->SetText(LevelManager::LevelText(CurrentLevel()));
    // The first fade may not have quite finished, and two tweens on one alpha would pull against
    // each other.
    Tween::KillAll(number);
    Tween::Fade(number, 1, LEVEL_FADE_SECONDS).SetEase(Ease::Linear);
    co_await Seconds(LEVEL_FADE_SECONDS + LEVEL_HOLD_SECONDS);
    ShowArrb();
}

void LevelUpPopup::ShowArrb() {
    ShowWallet();
    view.content->SetActive(true);
    LevelManager& level = *LevelManager::Instance();
    std::vector<Node*> gainedRows;
    for (std::size_t index = 0; index < level.abilities.size(); ++index) {
        const auto& [row, gainText] = view.abilityRows[index];
        const int gain = level.abilities[index]->ChangeNum();
        // Switches off rows left from an earlier level-up; Reveal turns on those that gained.
        row->SetActive(false);
        if (gain <= 0) continue;
        gainText->SetText(fmt::format("+{}", gain));
        gainedRows.push_back(row);
    }
    // Comes after the loop, because the commit brings every ChangeNum() to 0 and no row would be
    // left to show. Saving at once keeps the level even if the game is closed before the reward is
    // collected.
    level.LevelUp();
    SaveManager::SaveNow();
    StartRoutine(Reveal(std::move(gainedRows)));
}

// Takes the rows by value, so they live in the routine's own frame across the waits after ShowArrb
// has returned.
Routine LevelUpPopup::Reveal(std::vector<Node*> rows) {
    co_await GameConst::WaitPoint3;
    for (Node* row : rows) {
        // Sits inside the loop so that the list stays hidden when no ability gained anything.
        view.arrb->SetActive(true);
        FadeIn(*row);
        co_await Seconds(ROW_SECONDS);
    }
    co_await Seconds(ROW_SECONDS);
    OfferReward();
}

void LevelUpPopup::ShowWallet() {
    const CurrencyManager& wallet = *CurrencyManager::Instance();
    view.hintTxt->SetText(std::to_string(wallet.GetAmount(CurrencyManager::HINTS)));
    view.autoTxt->SetText(std::to_string(wallet.GetAmount(CurrencyManager::AUTO_NOTES)));
    view.autoAreaImg->SetActive(!IsKillerEdition());
}

void LevelUpPopup::OfferReward() {
    reward = Reward::Offered;
    view.rewardImg->SetSprite(IsAuto() ? "illustrations/auto_notes" : "illustrations/hint");
    view.btnX2Txt->SetText(GetBtnString() + " x2");
    view.btnTxt->SetText(GetBtnString() + " x1");
    FadeIn(*view.TapButton);
}

void LevelUpPopup::Collect() {
    if (reward == Reward::Offered) PayPlainReward();
}

void LevelUpPopup::Collectx3() {
    if (reward != Reward::Offered) return;
    // Set before the ad is requested, so that further taps on either button are ignored while it
    // runs.
    reward = Reward::AwaitingAd;
    AnalyticsHelper::Event("COLLECT_LEVEL_REWARD_X2", "Click", RewardLabel());
    MobileAdsManager::Instance()->ShowRewardAd(Bind(*this, &LevelUpPopup::PayPlainReward),
                                               Bind(*this, &LevelUpPopup::PayAdReward));
}

// Reached from the plain button and also as one of the two outcomes of the ad request.
void LevelUpPopup::PayPlainReward() {
    AnalyticsHelper::Event("COLLECT_LEVEL_REWARD_X1", "COMPLETED", RewardLabel());
    Pay(PLAIN_REWARD);
}

void LevelUpPopup::PayAdReward() {
    DailyTaskManager::Instance()->CompleteWatchADS();
    AnalyticsHelper::Event("COLLECT_LEVEL_REWARD_X2", "Completed", std::to_string(CurrentLevel()));
    Pay(AD_REWARD);
}

void LevelUpPopup::Pay(int amount) {
    // Leaves the Offered state before anything is given, so a later tap cannot collect again.
    reward = Reward::Unavailable;
    CurrencyManager::Instance()->Give(GetRewardId(), amount);
    Hide(false);
}

// Levels 2, 5, 8 and so on pay auto-notes, the others hints; the killer edition pays hints at
// every level. It goes by curLevel, which the commit does not change, so the answer holds for the
// whole popup.
bool LevelUpPopup::IsAuto() {
    return !IsKillerEdition() && CurrentLevel() % 3 == 2;
}

std::string LevelUpPopup::GetRewardId() {
    return IsAuto() ? CurrencyManager::AUTO_NOTES : CurrencyManager::HINTS;
}

std::string LevelUpPopup::GetBtnString() {
    return Localize(IsAuto() ? "AUTO_NOTES" : "HINTS");
}

// ShowArrb and the next showing switch the content on again.
void LevelUpPopup::HideAnimStatus() {
    view.content->SetActive(false);
}

}  // namespace Pellorin::Sudoku
