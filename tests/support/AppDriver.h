#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/ui/Inspector.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "support/TempFolder.h"

class HeadlessApp;

/// Plays the real app, headless, in a data folder of its own. It needs no test library, so benchmarks use it too:
/// what cannot be done throws std::runtime_error with the reason.
class AppDriver {
public:
    static constexpr const char* KILLER_PACKAGE_ID = "com.example.killersudoku";

    AppDriver();
    ~AppDriver();

    /// Read at each start, `now` only at the first. They begin as 270x480, en_US, seed 1, and noon on 2026-03-09.
    HeadlessOptions options;
    TempFolder folder;

    // Runs.
    /// Stops on the launch page's first frame.
    void Start();
    /// Starts, and waits until the scene "Main" has settled.
    void Launch();
    /// In the normal way. Nothing happens when the app is not running.
    void Quit();
    /// Quits and launches, on the same folder and clock.
    void Restart();
    bool IsRunning() const;
    HeadlessApp& Headless() const;

    // Time.
    void Wait(double seconds);
    /// Runs frames until the condition holds, and throws if it does not in time.
    void WaitUntil(const std::function<bool()>& condition, double timeoutSeconds = 10);
    /// Runs frames until the picture threads have nothing left to rasterise, a millisecond of real time apart, since
    /// frames here take next to no time: a player sees the screen whole before touching it.
    void AwaitPictures();
    /// Moves the wall clock without running frames, also between two runs.
    void Skip(double seconds) { WallClock().Advance(seconds); }
    platform::ManualClock& WallClock();

    // Input. Each runs three frames or so, and waits for no animation.
    /// A real tap on the topmost tappable element of that name, after scrolling to it if need be.
    void Tap(const std::string& name);
    /// First waits for the element to become tappable.
    void TapWhenReady(const std::string& name);
    /// Points are pixels from the top left.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(platform::Key key);
    void Back() { PressKey(platform::Key::Escape); }
    void Background();

    /// Changes how ads end from now on, and runs the frames that it takes for the ad clients to learn of it.
    void ScriptAds(AdOutcome outcome, AdThread thread = AdThread::Main);

    // The screen. What lies under a popup counts as visible, but not as tappable.
    std::string SceneName() const;
    std::string ScreenId() const;
    /// The top one last.
    std::vector<std::string> Popups() const;
    /// Empty when none is open.
    std::string TopPopup() const;
    std::vector<Element> Elements(const Inspector::Filter& wanted = {}) const;
    /// The topmost visible element of that name.
    Element ElementNamed(const std::string& name) const;
    bool IsVisible(const std::string& name) const;
    bool IsTappable(const std::string& name) const;
    std::string TextOf(const std::string& name) const { return ElementNamed(name).text; }
    /// Whether some visible text holds `part`.
    bool Shows(const std::string& part) const;
    void Shot(const std::string& path) const;

    // What the app leaves behind.
    std::string SaveFilePath(const std::string& id) const;
    /// Absent when there is no such file.
    Json SaveFile(const std::string& id) const;
    void WriteSaveFile(const std::string& id, const std::string& text) const;
    /// The names of this run's latest clips, oldest first. A test may clear it.
    std::vector<std::string>& PlayedSounds() const;
    /// The analytics events of every run so far, oldest first: "NAME", or "NAME LABEL=value".
    std::vector<std::string> AnalyticsEvents() const;

private:
    std::optional<platform::ManualClock> wallClock;
    std::unique_ptr<HeadlessApp> headless;
};
