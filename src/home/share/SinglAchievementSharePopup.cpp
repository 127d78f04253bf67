/*
 * Fills the medal card at each showing from the achievement and the step index in the popup data.
 */
#include "home/share/SinglAchievementSharePopup.h"

#include "engine/ui/Text.h"
#include "progression/achievements/AchievementManager.h"

namespace Pellorin::Sudoku {

void SinglAchievementSharePopup::OnShowing(const PopupData& inData) {
    SharePopup::OnShowing(inData);
    const AchievementData& achievement = *inData.Get<AchievementData*>(0);
    const int step = inData.Get<int>(1);
    view.trophyIcon->SetSprite(AchievementManager::Instance()->MedalOf(achievement, step));
    view.achievementName->SetText(achievement.GetAchieName());
    // The step needs an entry in `completeDatas`, as `at` has no default to fall back on.
    view.completeDate->SetText(achievement.completeDatas.at(step).DateText());
    view.achievementDesc->SetText(achievement.GetCompleteDesc(step));
}

}  // namespace Pellorin::Sudoku
