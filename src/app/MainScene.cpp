#include "app/MainScene.h"

#include "framework/kit/Stage.h"
#include "framework/screen/Screen.h"
#include "services/layout/ServicesLayout.h"

void BuildMainScene(Node& root) {
    kit::Stage stage(root);

    // Services.
    BuildServices(stage);

    // Progression.

    // Garden.

    // Play.

    // Home.
    stage.Register(stage.NewScreen("main").Add<Pellorin::Screen>());
}
