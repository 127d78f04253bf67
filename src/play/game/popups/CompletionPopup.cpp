#include "play/game/popups/CompletionPopup.h"

#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "play/GameManager.h"
#include "play/PlayCounters.h"
#include "progression/level/LevelManager.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

namespace {

constexpr float SECONDS_BEFORE_BAR = 0.4f;
constexpr float BAR_SECONDS = 0.5f;

float ShareOfLevel(float experience) {
    return std::min(experience / LevelManager::Instance()->LevelExpMax(), 1.f);
}

}  // namespace

void CompletionPopup::OnAttach() {
    view.progressBar->onValueChanged.Subscribe(*this, &CompletionPopup::ValueChange);
}

void CompletionPopup::OnShowing(const PopupData& inData) {
    result = inData.Get<GameResult>(0);
    canClose = false;
    awaitsLevelCheck = true;
    AdClientManager::Instance()->HideBanner();

    view.difficultyNameText->SetText(Localize(Utilities::ToUpper(DifficultyName())));
    view.puzzleTimeText->SetText(Utilities::FormatTimer(result.elapsedTime));
    view.bestTimeText->SetText(Utilities::FormatTimer(result.bestTime));
    view.newBestIndicator->SetActive(result.isNewBestTime);
    view.awardedHintsText->SetText(fmt::format("+{}", GameManager::Instance()->HintsPerCompletedPuzzle()));

    // A Killer win earns no experience, so its bar has no way to go.
    const LevelManager& levels = *LevelManager::Instance();
    const bool earnedExperience = GameManager::Instance()->GetGameMode() != GameMode::Killer;
    ShowLevel(earnedExperience ? levels.PreLevelExp() : levels.CurLevelExp());
    StartRoutine(ShowRewards());
}

Routine CompletionPopup::ShowRewards() {
    co_await EndOfFrame();
    co_await Seconds(SECONDS_BEFORE_BAR);

    Slider& bar = *view.progressBar;
    const float earned = ShareOfLevel(LevelManager::Instance()->CurLevelExp());
    barTween = Tween::Value(*this, bar.Value(), earned, BAR_SECONDS, [&bar](float value) { bar.SetValue(value); })
                   .SetEase(Ease::Linear)
                   .OnComplete([this] { LevelUp(); });

    MobileAdsManager::Instance()->ShowInterstitialAd(Guard(*this, [this] {
        canClose = true;
        RunWide<PlayCounters>().mainShowCounter = 0;
    }));
}

void CompletionPopup::ShowLevel(float experience) {
    view.levelTxt->SetText(LevelManager::LevelText(LevelManager::Instance()->PreLevel()));
    view.progressBar->SetValueWithoutNotify(ShareOfLevel(experience));
    ValueChange(view.progressBar->Value());
}

void CompletionPopup::ValueChange(float value) {
    const float fullBar = LevelManager::Instance()->LevelExpMax();
    view.curExpTxt->SetText(fmt::format("{:.1f}/{}", fullBar * value, fullBar));
}

void CompletionPopup::LevelUp() {
    if (!std::exchange(awaitsLevelCheck, false)) return;
    if (!LevelManager::Instance()->IsNewLevel()) return;
    PopupManager::Instance()->Show("level_up_popup", {}, Guard(*this, [this](bool, const PopupData&) {
                                       OnLevelUpClosed();
                                       ShowLevel(0);
                                   }));
}

bool CompletionPopup::TryClose(bool cancelled) {
    if (!canClose) return false;
    if (awaitsLevelCheck) {
        // A quick player skips the bar, but not what comes after it.
        const bool levelsUp = LevelManager::Instance()->IsNewLevel();
        if (barTween) barTween->Kill();
        ShowLevel(LevelManager::Instance()->CurLevelExp());
        LevelUp();
        if (levelsUp) return false;
    }
    canClose = false;
    Hide(cancelled);
    return true;
}

void CompletionPopup::ShareBast() {
    AnalyticsHelper::Event("SHARE_IN_" + ShareName() + "_COMPLETE_POPUP");
    PopupManager::Instance()->Show("stage_complete_share", PopupData(result.puzzle, result.isKiller));
}

}  // namespace Pellorin::Sudoku
