/*
 * Rebuilds one achievement's row from scratch at each `Setup`, so a second call replaces the
 * medals of the first.
 */
#include "progression/achievements/AchievementMedalListItem.h"

#include "engine/scene/Node.h"
#include "progression/achievements/AchievementData.h"
#include "progression/achievements/AchievementMedal.h"
#include "progression/achievements/TextExtension.h"

namespace Pellorin::Sudoku {

void AchievementMedalListItem::Setup(AchievementData& data, const Template<AchievementMedal>& medalTemplate) {
    view.container->DestroyChildren();
    achieID = &data;
    TextExtension::SetTextWithEllipsis(*view.medalNameTxt, data.GetAchieName());
    view.goalLine->SetActive(data.HasCurrentStep());
    // With `curIndex` 2 and five steps, medals 0 and 1 are earned, 2 is under way, and 3 and 4 are
    // locked.
    for (int step = 0; step < data.StepCount(); ++step) {
        AchievementMedal& medal = Instantiate(medalTemplate, *view.container);
        // Has to come before the medal's `Setup`, which already writes the description.
        if (step == data.curIndex) medal.DescribeIn(*view.goalTxt);
        medal.Setup(data, step, step < data.curIndex);
    }
}

}  // namespace Pellorin::Sudoku
