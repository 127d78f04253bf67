#include "home/share/PlayInfoSharePopup.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "progression/level/LevelManager.h"

namespace Pellorin::Sudoku {
namespace {

/// In the phone's form, with the one decimal that experience can have only when it is not 0: "12,5", "40".
std::string LocalNumber(float value) {
    return Machine().locale.FormatNumber(value, std::round(value) == value ? 0 : 1);
}

}  // namespace

void PlayInfoSharePopup::OnShowing(const PopupData& inData) {
    SharePopup::OnShowing(inData);
    constexpr float CHART_DELAY = 0.05f;
    view.level.Refresh();
    const LevelManager& level = *LevelManager::Instance();
    view.level.curExpTxt->SetText(LocalNumber(level.curLevelExp) + "/" + LocalNumber(level.LevelExpMax()));
    view.chart.Prepare();
    Invoke(CHART_DELAY, [this] { ShowValue(); });
}

void PlayInfoSharePopup::ShowValue() {
    if (IsEnabled() && view.chart.ShowAbilities()) view.chart.HideAxisLabel();
}

}  // namespace Pellorin::Sudoku
