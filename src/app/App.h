#pragma once

#include "engine/Engine.h"
#include "platform/Platform.h"

/// One run of the game, for a host that gives it pixels, input and frames. The first frame shows the launch page.
class App {
public:
    explicit App(platform::Platform::Setup setup);
    /// Quits in the normal way, so that the game is saved even when an error is what ends the run.
    ~App();

    /// Runs the quit hooks, which save, then the destruction hooks, and returns once what they saved is in the files.
    /// Whatever comes after it does nothing more.
    void Quit();

    Engine& GetEngine() { return engine; }

private:
    platform::Platform machine;
    Engine engine;
};
