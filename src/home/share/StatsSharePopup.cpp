/*
 * Fills the statistics card at each showing from the puzzle group in the popup data.
 */
#include "home/share/StatsSharePopup.h"

#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "platform/Platform.h"
#include "puzzle/PuzzleGroupData.h"

namespace Pellorin::Sudoku {

void StatsSharePopup::OnShowing(const PopupData& inData) {
    SharePopup::OnShowing(inData);
    const PuzzleGroupData& group = *inData.Get<const PuzzleGroupData*>(0);
    const std::string key = Utilities::ToUpper(group.groupId);
    // A group's id in upper case is also its text key, except for the daily group, which has a
    // longer title.
    view.groupNameText->SetText(Localize(key == "DAILY" ? "DAILY_CHALLENGE" : key));
    // The rate is a fraction, so 0.425 becomes 42.5 before it is formatted.
    view.figures.Show(group, Machine().locale.FormatNumber(group.WonRate() * 100, 1, true) + "%");
}

}  // namespace Pellorin::Sudoku
