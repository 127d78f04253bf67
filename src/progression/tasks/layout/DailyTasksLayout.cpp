#include "progression/tasks/layout/DailyTasksLayout.h"

#include "framework/kit/Stage.h"
#include "progression/tasks/DailyTaskManager.h"

void BuildDailyTasks(kit::Stage& stage) {
    stage.AddManager<DailyTaskManager>("daily_task_manager");
}
