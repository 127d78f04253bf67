#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Geometry.h"
#include "engine/render/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Input.h"

class App;

/// The game without a window or devices, on a clock that moves with the frames. Points are pixels from the top left.
/// Every action runs the frames that it takes for its effect to show; what is on the screen, `Inspector` tells.
class HeadlessApp {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// Draws the launch page, with no time gone by. The clock must outlive this object.
    HeadlessApp(const HeadlessOptions& options, platform::ManualClock& clock);
    /// Quits in the normal way.
    ~HeadlessApp();

    /// False once the game has quit by itself. Waiting then does nothing, and no other action may be asked for.
    bool IsRunning() const { return app != nullptr; }

    void Wait(double seconds);
    void Tap(Vec2 point);
    /// Lets go while still moving, as a swipe does.
    void Drag(Vec2 from, Vec2 to);
    /// Taps the topmost tappable element of that name, first dragging the list that it is in if it is out of sight.
    /// Throws std::runtime_error, naming what can be tapped, when there is none.
    void Press(const std::string& name);
    void PressKey(platform::Key key);
    /// Pauses the app, then resumes it.
    void Background();
    void Resize(WindowSize size);
    /// Writes the screen as a PNG. Throws `platform::FileError`.
    void Shot(const std::string& path) const;

    /// Empty when the scene has no screens.
    std::string ScreenId() const;
    /// The top one last.
    std::vector<std::string> Popups() const;

    /// Hears the length of each frame, in milliseconds of the processor's clock. While it is set, every frame is
    /// painted, as in a window.
    std::function<void(double milliseconds)> onFrame;

private:
    void RunFrames(long count);
    void Send(const platform::InputEvent& event);
    void Point(platform::InputEvent::Type type, Vec2 point);
    void PressAndMove(Vec2 from, Vec2 to);
    /// Returns whether a control of that name came any nearer to the middle of its list.
    bool ScrollToward(const std::string& name);

    platform::ManualClock& clock;
    Bitmap screen;
    std::unique_ptr<App> app;
};
