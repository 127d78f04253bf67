#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Options.h"
#include "platform/Window.h"

/// The game in its window: 60 frames a second while anything moves, and asleep otherwise.
class WindowedApp {
public:
    explicit WindowedApp(const AppOptions& options);

    /// Returns when the player has quit.
    void Run();

private:
    using Moment = std::chrono::steady_clock::time_point;
    using Events = std::vector<platform::InputEvent>;

    void StepAwake();
    void StepAsleep(double secondsUntilBusy);
    void StepMinimised();
    /// The events that matter to the game. Returns at the first of them, or `seconds` after the last frame began.
    Events AwaitEvents(double seconds);
    void Post(const Events& events);
    void Frame();
    /// Logs how long the frame that began at `lastFrame` took to build a scene, or that it was too long.
    void NoteFrame(const std::string& sceneBefore) const;
    double SecondsSinceFrame() const;
    void ShowIcon();

    platform::SystemClock clock;
    App app;
    Engine& engine;
    double desktopScale;
    platform::Window window;
    Moment lastFrame;
    bool buttonHeld = false;
    bool minimised = false;
};
