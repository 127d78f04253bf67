#include "garden/layout/GardenLayout.h"

#include "framework/kit/Stage.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerTaskManager.h"

void BuildGarden(kit::Stage& stage) {
    stage.AddManager<FlowerManager>("flower_manager");
    stage.AddManager<FlowerTaskManager>("flower_task_manager");
}
