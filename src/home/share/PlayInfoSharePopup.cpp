#include "home/share/PlayInfoSharePopup.h"

namespace Pellorin::Sudoku {

void PlayInfoSharePopup::OnShowing(const PopupData& inData) {
    SharePopup::OnShowing(inData);
    constexpr float CHART_DELAY = 0.05f;
    view.level.Refresh();
    view.chart.Prepare();
    Invoke(CHART_DELAY, [this] { ShowValue(); });
}

void PlayInfoSharePopup::ShowValue() {
    if (IsEnabled() && view.chart.ShowAbilities()) view.chart.HideAxisLabel();
}

}  // namespace Pellorin::Sudoku
