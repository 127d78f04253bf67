/*
 * Fills one medal from an achievement's step and answers clicks on it. `Setup` works out the
 * state, sets what all three states share, then leaves the description and the bar to one of the
 * `Show...` methods. Clicks do nothing until it has run, since it stores the achievement, the step
 * and `canClick`. The medal keeps a pointer to the achievement, not a copy, so a click changes the
 * caller's own data.
 */
#include "progression/achievements/AchievementMedal.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/TextExtension.h"

namespace Pellorin::Sudoku {
namespace {

constexpr Color LOCKED_TINT = Color::Bytes(108, 108, 108);
/// Keeps the dark tint from outweighing the medals that are earned.
constexpr float LOCKED_OPACITY = 0.45f;

}  // namespace

// Being current outweighs `isCompleted`: a step equal to `curIndex` is shown as under way whatever
// the caller passes.
void AchievementMedal::Setup(AchievementData& achievement, int step, bool isCompleted) {
    data = &achievement;
    index = step;
    const bool isCurrent = index == data->curIndex;
    const bool isEarned = isCompleted && !isCurrent;
    canClick = isCurrent || isEarned;

    GetNode().SetName(fmt::format("medal_{}_{}", data->achieId, index));
    view.button->SetInteractable(canClick);
    // The step's record is read for earned medals alone, as the test stops early for the others.
    view.redPoint->SetActive(isEarned && data->completeDatas.at(index).newAchi);
    view.earnedMark->SetActive(isEarned);
    view.currentMark->SetActive(isCurrent);
    view.lockedMark->SetActive(!canClick);
    view.progress->SetActive(canClick);
    view.medalIcon->SetColor(canClick ? Color::White() : LOCKED_TINT);
    view.medalIcon->GetNode().Group().SetAlpha(canClick ? 1 : LOCKED_OPACITY);
    // Without sprite indexes the picture is left as it was, and the rest of the medal is still
    // filled in.
    if (data->spriteIndexes.empty()) {
        Log::Info("data.spriteIndexes is null ");
    } else {
        view.medalIcon->SetSprite(AchievementManager::Instance()->MedalOf(*data, index));
    }

    if (isCurrent) return ShowCurrent();
    isEarned ? ShowCompleted() : ShowLocked();
}

void AchievementMedal::ShowCurrent() {
    TextExtension::SetTextWithEllipsis(*view.desc, data->CurDesc());
    ShowProgress(data->GetCurProgress(), data->CurrentShare());
}

void AchievementMedal::ShowCompleted() {
    const AchievementData::CompleteData& step = data->completeDatas[index];
    view.desc->SetText(step.DateText() + "\n" + Localize("AWARDED"));
    view.sliderProgress->GetNode().SetActive(true);
    // The goal stands in for the count, so a step with a goal of 10 reads "10/10" beside a full
    // bar.
    ShowProgress(step.completeCondition, 1);
}

void AchievementMedal::ShowLocked() {
    view.sliderProgress->GetNode().SetActive(false);
    TextExtension::SetTextWithEllipsis(*view.desc, Localize("UNLOCKTIPS"));
}

void AchievementMedal::ShowProgress(int reached, float share) {
    view.progress->SetText(fmt::format("{}/{}", reached, data->completeDatas[index].completeCondition));
    view.sliderProgress->SetValue(share);
}

void AchievementMedal::ClickEvent() {
    if (!canClick) return;
    view.redPoint->SetActive(false);
    // Marks the step itself as seen, so the red point stays away when the board is next built from
    // this data.
    data->completeDatas[index].newAchi = false;
    PopupManager::Instance()->Show("achievement_detail", PopupData(data, index));
}

}  // namespace Pellorin::Sudoku
