#include "app/App.h"

#include "app/Scenes.h"
#include "framework/save/SaveManager.h"
#include "platform/Log.h"
#include "services/standins/StandIns.h"

App::App(platform::Platform::Setup setup) : machine(std::move(setup)) {
    standins::Install();
    RegisterScenes(engine);
    engine.LoadScene("Launch");
}

App::~App() {
    Quit();
}

void App::Quit() {
    try {
        engine.Shutdown();
    } catch (const std::exception& failure) {
        Log::Error("[App] Could not quit in good order: {}", failure.what());
    }
    // A run that ends at once after this, as one that has lost its window does, would lose what is still on its way.
    Pellorin::SaveManager::WaitForWrites();
}
