/*
 * Ties each scene's name to its builder; App does this before it loads "Launch" by name.
 */
#include "app/Scenes.h"

#include "app/LaunchScene.h"
#include "app/MainScene.h"
#include "bricks/layout/BricksLayout.h"
#include "engine/Engine.h"

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("Launch", BuildLaunchScene);
    engine.RegisterScene("Main", BuildMainScene);
    engine.RegisterScene("Game", Pellorin::Bricks::BuildBricksScene);
}
