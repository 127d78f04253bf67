#include "platform/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr std::string_view DISPLAY_GONE =
    "Lost the display: the X server went away, or another program cut the game off";
constexpr std::string_view WINDOW_GONE = "Another program destroyed the game's window";

// What Xlib's handlers, which take no context, need.
WindowLoss* active = nullptr;
::Window watched = 0;
/// The game destroys the watched window itself.
bool lettingGo = false;
XErrorHandler nextErrorHandler = nullptr;
XIOErrorHandler nextConnectionHandler = nullptr;

/// Xlib ends the process if this returns.
int OnConnectionLost(Display* /*display*/) {
    active->End(DISPLAY_GONE);
}

/// Once the window is destroyed, any request that names it fails. Other errors are SDL's business, or Xlib's.
int OnError(Display* display, XErrorEvent* error) {
    const bool aboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (aboutWindow && watched != 0 && error->resourceid == watched) {
        if (!lettingGo) active->End(WINDOW_GONE);
        // Sent before the game destroyed it, on another connection, a request may reach the server after: SDL wakes
        // its own wait with a message to the window whenever an event comes in, a close among them.
        return 0;
    }
    return nextErrorHandler ? nextErrorHandler(display, error) : 0;
}

}  // namespace

WindowLoss::WindowLoss(std::function<void()> save) : save(std::move(save)) {
    active = this;
    nextErrorHandler = XSetErrorHandler(OnError);
    nextConnectionHandler = XSetIOErrorHandler(OnConnectionLost);
}

WindowLoss::~WindowLoss() {
    XSetErrorHandler(nextErrorHandler);
    XSetIOErrorHandler(nextConnectionHandler);
    watched = 0;
    lettingGo = false;
    active = nullptr;
}

void WindowLoss::Watch(SDL_Window* window) {
    lettingGo = !window;
    if (!window) return;
    watched = 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

/// SDL's requests about a destroyed window usually fail before this event is read; it covers a run that sends none.
void WindowLoss::Notice(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && !lettingGo && watched != 0 && event.xdestroywindow.window == watched) {
        End(WINDOW_GONE);
    }
}

void WindowLoss::End(std::string_view why) {
    // Only a save that touched X again could come back here: end at once rather than go round.
    if (ending.exchange(true)) std::_Exit(EXIT_FAILURE);
    std::atomic<bool> failed = false;
    {
        // The files are written on a thread of their own, which logs its own failures.
        const Log::Listener errors([&failed](Log::Level level, std::string_view) {
            if (level == Log::Level::Error) failed = true;
        });
        try {
            save();
        } catch (...) {
            failed = true;
        }
    }
    Log::Warning("[Window] {}. {}", why,
                 failed ? "Saving the game met the errors above, and it quits" : "The game is saved and quits");
    // Unwinding would run into Xlib, and the exit handlers might call it.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace platform
