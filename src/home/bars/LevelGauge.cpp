/*
 * Copies the level, its experience and the share of the way to the next one into the widgets;
 * callers must refresh it again after a change.
 */
#include "home/bars/LevelGauge.h"

#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "progression/level/LevelManager.h"

namespace Pellorin::Sudoku {

void LevelGauge::Refresh() const {
    const LevelManager& level = *LevelManager::Instance();
    levelProgressBar->SetValue(level.CurLevelExp() / level.LevelExpMax());
    levelText->SetText(LevelManager::LevelText(level.curLevel));
    curExpTxt->SetText(level.ExpText());
}

}  // namespace Pellorin::Sudoku
