/*
 * Registers the managers of this part of the game on the stage, then builds its popups.
 * UserDataManager has to come before the avatar popup, whose builder takes a reference to it.
 */
#include "progression/layout/ProgressionLayout.h"

#include "framework/kit/Stage.h"
#include "progression/avatars/UserDataManager.h"
#include "progression/layout/AchievementLayout.h"
#include "progression/layout/PlayerLayouts.h"
#include "progression/level/LevelManager.h"

using namespace Pellorin::Sudoku;

void BuildProgression(kit::Stage& stage) {
    stage.AddManager<AchievementManager>("achievement_manager", BuildAchievementScreen(stage));
    stage.AddManager<LevelManager>("level_manager");
    const auto& user = stage.AddManager<UserDataManager>("user_data_manager");

    BuildAchievementDetailPopup(stage);
    BuildPlayInfoPopup(stage);
    BuildLevelUpPopup(stage);
    BuildAvatarPopup(stage, user);
}
