/*
 * Builds the main scene by passing one Stage through the builder of each part in turn, from
 * services to home. The Stage is local to the call, so nothing built may keep a reference to it.
 */
#include "app/MainScene.h"

#include "framework/kit/Stage.h"
#include "garden/layout/GardenLayout.h"
#include "home/layout/HomeLayout.h"
#include "play/layout/PlayLayout.h"
#include "progression/currency/layout/CurrencyLayout.h"
#include "progression/layout/ProgressionLayout.h"
#include "progression/tasks/layout/DailyTasksLayout.h"
#include "services/layout/ServicesLayout.h"

void BuildMainScene(Node& root) {
    kit::Stage stage(root);

    // Services.
    BuildServices(stage);

    // Progression.
    BuildProgression(stage);
    Pellorin::BuildCurrencies(stage);
    BuildDailyTasks(stage);

    // Garden.
    BuildGarden(stage);

    // Play.
    BuildPlay(stage);

    // Home.
    BuildHome(stage);
}
