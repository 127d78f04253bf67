#pragma once

#include <atomic>
#include <functional>
#include <string_view>

struct SDL_SysWMmsg;
struct SDL_Window;

namespace platform {

/// Ends the run in good order when the window is gone for good: the X server went away (a logout, a crash, a dropped
/// remote display), another program cut the game's connection, or it destroyed the window. Xlib would end the process
/// on the spot and lose whatever was not saved yet; this runs `save` first, logs one line that says why the game
/// quits, and ends the process with EXIT_FAILURE. Nothing touches X in between, since Xlib allows no way back.
///
/// Xlib's handlers are the process's own, so one of these is alive at a time. Made before SDL opens the display, it
/// also covers SDL's first and last calls.
class WindowLoss {
public:
    explicit WindowLoss(std::function<void()> save);
    ~WindowLoss();
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;

    /// From now on, errors about this window, and its destruction, end the run. Does nothing away from X. Null, for a
    /// window that the game itself is about to destroy, lets go of it: errors that still name it are then ignored.
    void Watch(SDL_Window* window);
    /// Hears every event of the display, for the one that tells that another program destroyed the window.
    void Notice(const SDL_SysWMmsg& message);

    /// Saves, logs `why` and whether saving went well, and ends the process.
    [[noreturn]] void End(std::string_view why);

private:
    std::function<void()> save;
    std::atomic<bool> ending = false;
};

}  // namespace platform
