#include "progression/layout/ProgressionLayout.h"

#include "framework/kit/Stage.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/avatars/UserDataManager.h"
#include "progression/level/LevelManager.h"

using namespace Pellorin::Sudoku;

void BuildProgression(kit::Stage& stage) {
    stage.AddManager<AchievementManager>("achievement_manager", AchievementManager::View{});
    stage.AddManager<LevelManager>("level_manager");
    stage.AddManager<UserDataManager>("user_data_manager");
}
