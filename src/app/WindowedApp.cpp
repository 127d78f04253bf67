#include "app/WindowedApp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Canvas.h"
#include "framework/Edition.h"
#include "platform/DesktopScale.h"
#include "platform/Log.h"

namespace {

using Input = platform::InputEvent::Type;

constexpr double FRAME_SECONDS = 1.0 / 60;
/// Waits end on whole milliseconds and a little late, so a frame that is this nearly due is run.
constexpr double TIMER_SLACK_SECONDS = 0.0007;
/// Clocks on the screen tick in every-frame hooks, so even a still screen gets a frame this often.
constexpr double LONGEST_SLEEP_SECONDS = 0.1;
constexpr double MINIMISED_SLEEP_SECONDS = 1;
/// After a stall, the game goes on from about where it was.
constexpr double LONGEST_FRAME_SECONDS = 1.0 / 3;
constexpr int ICON_PIXELS = 128;
/// Enough that a popup full of new pictures fills within a few frames, and few enough to leave a phone's other cores.
constexpr int PICTURE_THREADS = 3;
/// A frame that takes longer than this is noted in the log, where sudoku-launch-figures finds it.
constexpr double LONG_FRAME_MILLISECONDS = 16;

platform::Platform::Setup DesktopSetup(const AppOptions& options, platform::Clock& clock) {
    return {.folders = options.Folders(),
            .packageId = options.PackageId(),
            .locale = platform::Locale::OfSystem(),
            .seed = platform::Random::FreshSeed(),
            .clock = &clock,
            .audio = platform::OpenAudioDevice(),
            .desktop = platform::OpenDesktop()};
}

/// A phone's screen at the desktop's scale, unless the player gave a size. The width is rounded down, or a sliver of
/// margin would show beside the canvas.
/// `save` runs should the window be lost for good.
platform::Window OpenWindow(const AppOptions& options, double scale, std::function<void()> save) {
    constexpr double ROUNDING = 1e-6;
    WindowSize size = options.size;
    if (!options.sizeGiven) {
        size = {static_cast<int>(std::floor(size.width * scale + ROUNDING)),
                static_cast<int>(std::lround(size.height * scale))};
    }
    Log::Info("[App] The desktop's scale is {:g}: the window asks for {}x{} pixels", scale, size.width, size.height);
    return {IsKillerEdition() ? "Killer Sudoku" : "Sudoku", size.width, size.height, scale, std::move(save)};
}

}  // namespace

WindowedApp::WindowedApp(const AppOptions& options)
    : app(DesktopSetup(options, clock)),
      engine(app.GetEngine()),
      desktopScale(platform::SessionDesktopScale()),
      window(OpenWindow(options, desktopScale, [this] { app.Quit(); })),
      lastFrame(Moment::clock::now()) {
    engine.GetRenderer().SetPictureThreads(PICTURE_THREADS);
    engine.SetDesktopScale(desktopScale);
}

void WindowedApp::Run() {
    Frame();
    ShowIcon();
    while (!engine.QuitRequested()) {
        const double secondsUntilBusy = buttonHeld ? 0 : engine.SecondsUntilBusy();
        if (minimised) {
            StepMinimised();
        } else if (secondsUntilBusy > 0) {
            StepAsleep(secondsUntilBusy);
        } else {
            StepAwake();
        }
    }
}

void WindowedApp::StepAwake() {
    constexpr double DUE = FRAME_SECONDS - TIMER_SLACK_SECONDS;
    do {
        Post(AwaitEvents(DUE));
    } while (SecondsSinceFrame() < DUE);
    Frame();
}

void WindowedApp::StepAsleep(double secondsUntilBusy) {
    const Events events = AwaitEvents(std::clamp(secondsUntilBusy, FRAME_SECONDS, LONGEST_SLEEP_SECONDS));
    // The time slept gets a frame of its own, or whatever the input sets going would begin with a jump.
    Frame();
    if (events.empty()) return;
    Post(events);
    Frame();
}

/// As on a phone, no game time passes in the background.
void WindowedApp::StepMinimised() {
    const Events events = AwaitEvents(MINIMISED_SLEEP_SECONDS);
    lastFrame = Moment::clock::now();
    if (events.empty()) return;
    Post(events);
    Frame();
}

WindowedApp::Events WindowedApp::AwaitEvents(double seconds) {
    Events events;
    do {
        for (const platform::InputEvent& event : window.WaitForEvents(seconds - SecondsSinceFrame())) {
            if (event.type == Input::PointerDown) buttonHeld = true;
            if (event.type == Input::PointerUp || event.type == Input::Paused) buttonHeld = false;
            // A finger does not hover.
            if (event.type != Input::PointerMove || buttonHeld) events.push_back(event);
        }
    } while (events.empty() && SecondsSinceFrame() < seconds);
    return events;
}

void WindowedApp::Post(const Events& events) {
    for (const platform::InputEvent& event : events) {
        if (event.type == Input::Paused || event.type == Input::Resumed) minimised = event.type == Input::Paused;
        engine.Post(event);
    }
}

void WindowedApp::Frame() {
    const double seconds = std::min(SecondsSinceFrame(), LONGEST_FRAME_SECONDS);
    lastFrame = Moment::clock::now();
    const std::string scene = engine.SceneName();
    engine.SetSurface(window.Surface());
    engine.GetCanvas().DeferPainting(minimised);
    engine.Frame(static_cast<float>(seconds));
    window.Present(engine.Painted());
    NoteFrame(scene);
}

void WindowedApp::NoteFrame(const std::string& sceneBefore) const {
    const double milliseconds = 1000 * SecondsSinceFrame();
    if (engine.SceneName() != sceneBefore) {
        Log::Info("[App] Scene {} built and shown in {:.1f} ms", engine.SceneName(), milliseconds);
    } else if (milliseconds > LONG_FRAME_MILLISECONDS) {
        Log::Info("[App] A frame of scene {} took {:.1f} ms", engine.SceneName(), milliseconds);
    }
}

double WindowedApp::SecondsSinceFrame() const {
    return std::chrono::duration<double>(Moment::clock::now() - lastFrame).count();
}

void WindowedApp::ShowIcon() {
    const Sprite icon(IsKillerEdition() ? "app/icon_killer" : "app/icon");
    window.SetIcon(engine.GetRenderer().Rasterize(icon, ICON_PIXELS, ICON_PIXELS).View());
}
