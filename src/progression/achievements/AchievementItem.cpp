/*
 * Shows an achievement as completed, under way or not started, and opens its details on a click.
 * `Setup` must run before a click can be handled, as it stores the achievement that `ShowDetail`
 * reads.
 */
#include "progression/achievements/AchievementItem.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "progression/achievements/AchievementData.h"
#include "progression/achievements/TextExtension.h"

namespace Pellorin::Sudoku {
namespace {

constexpr Color UNSTARTED_TINT = Color::Bytes(110, 110, 110);
constexpr float FULL_BAR_WIDTH = 316;

}  // namespace

void AchievementItem::OnFirstFrame() {
    GetNode().Get<Button>()->onClick.Subscribe(*this, &AchievementItem::ShowDetail);
}

void AchievementItem::Setup(AchievementData& data) {
    achieID = &data;
    const bool isCompleted = data.IsCompleted();
    // Asked before the bar is drawn, because `IsAboveZero` may move `curIndex`, which sets the
    // width.
    const bool isUnderWay = !isCompleted && data.IsAboveZero();
    TextExtension::SetTextWithEllipsis(*view.achieName, data.GetAchieName());
    view.achieStatus->SetText(isCompleted ? Localize("AWARDED") : "");
    GetNode().Get<Image>()->SetColor(isCompleted || isUnderWay ? Color::White() : UNSTARTED_TINT);
    view.progress->SetActive(isUnderWay);
    // A ladder without steps counts as completed and leaves here, so the division below has no
    // zero divisor.
    if (!isUnderWay) return;
    Node& bar = view.progressContent->GetNode();
    // The float width comes first, so nothing is cut to whole numbers: two steps of five give 316
    // * 2 / 5 = 126.4.
    bar.SetSizeDelta({FULL_BAR_WIDTH * data.curIndex / data.StepCount(), bar.SizeDelta().y});
}

void AchievementItem::ShowDetail() {
    // A finished ladder of five steps has the index 5, which becomes 4.
    const int step = std::min(achieID->curIndex, achieID->StepCount() - 1);
    PopupManager::Instance()->Show("achievement_detail", PopupData(achieID, step));
}

}  // namespace Pellorin::Sudoku
