/*
 * Assembles the garden on a stage. The managers are added before the screen and the popups,
 * because the screen's builder takes the `FlowerManager` by reference and layout code may also
 * reach it through `FlowerManager::Instance()`.
 */
#include "garden/layout/GardenLayout.h"

#include "framework/kit/Stage.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerTaskManager.h"
#include "garden/layout/DailyGiftLayout.h"
#include "garden/layout/FlowerBookLayout.h"
#include "garden/layout/FlowerScreenLayout.h"
#include "garden/layout/FlowerTaskLayout.h"
#include "garden/layout/SeedPopupsLayout.h"

void BuildGarden(kit::Stage& stage) {
    auto& garden = stage.AddManager<FlowerManager>("flower_manager");
    stage.AddManager<FlowerTaskManager>("flower_task_manager");
    BuildFlowerScreen(stage, garden);
    BuildFlowerTaskPopups(stage);
    BuildFlowerBookPopups(stage);
    BuildSeedPopups(stage);
    BuildDailyGiftPopup(stage);
}
