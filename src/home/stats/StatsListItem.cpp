/*
 * Fills the panel from one group and remembers that group for the share popup.
 */
#include "home/stats/StatsListItem.h"

#include "framework/popup/PopupManager.h"
#include "puzzle/PuzzleGroupData.h"

namespace Pellorin::Sudoku {

void StatsListItem::Setup(const PuzzleGroupData& puzzleGroup) {
    sharePuzzleGroup = &puzzleGroup;
    Log::Info("puzzleGroup.id {}", puzzleGroup.groupId);
    // Seven significant digits without trailing zeros: a rate of 0.5 shows 50%, two thirds shows
    // 66.66667%.
    view.Show(puzzleGroup, fmt::format("{:.7g}%", puzzleGroup.WonRate() * 100));
}

void StatsListItem::ShareStatus() {
    if (sharePuzzleGroup) PopupManager::Instance()->Show("statsSharePopup", PopupData(sharePuzzleGroup));
}

}  // namespace Pellorin::Sudoku
