/*
 * Fills the player's card whenever it is shown: level, experience and bar at once, the ability
 * chart after a short wait. Prepare has to run before ShowValue, which finds nothing to draw
 * without a value object.
 */
#include "progression/level/PlayInfoPopup.h"

#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "framework/GameConst.h"
#include "framework/popup/PopupManager.h"
#include "progression/level/LevelManager.h"
#include "progression/radar/RadarChartController.h"

namespace Pellorin::Sudoku {

void PlayInfoPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    const LevelManager& level = *LevelManager::Instance();
    // The steps are checked to be above 0 on loading, so the division holds; 12.5 of 40 gives
    // 0.3125.
    view.levelExpProgress->SetValue(level.curLevelExp / level.LevelExpMax());
    view.levelTxt->SetText(LevelManager::LevelText(level.curLevel));
    view.curExpTxt->SetText(level.ExpText());
    view.chart.Prepare();
    StartRoutine(ShowValueSoon());
}

Routine PlayInfoPopup::ShowValueSoon() {
    co_await GameConst::WaitPoint1;
    ShowValue();
}

void PlayInfoPopup::ShowValue() {
    Log::Info("Show value call =======================");
    // Leaves early with the chart's own titles still active, since no ability titles have been
    // written to replace them.
    if (!view.chart.ShowAbilities()) return Log::Info("Value list is zero =======================");
    Log::Info("Value list is {} =======================", view.chart.radarChartController->ValueList().size());
    HideAxisLabel();
}

void PlayInfoPopup::Share() {
    PopupManager::Instance()->Show("playInfoSharePopup");
}

void PlayInfoPopup::ShowAvatarSelect() {
    PopupManager::Instance()->Show("avatarPopup");
}

}  // namespace Pellorin::Sudoku
