#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Pixels.h"

namespace platform {

/// The game's resizable window.
class Window {
public:
    /// Opens at the given size, or smaller in the same shape where the screen is. The room kept for a title bar, and
    /// the least size, grow with the desktop's `scale`. Throws `FatalError` with no display.
    /// Should the window be lost for good (its display gone, or the window destroyed by another program), `save` runs
    /// in place of the rest of the run, from within whatever call noticed it, and the process then ends with one line
    /// in the log and EXIT_FAILURE. It must save what quitting would, and touch no window.
    Window(const std::string& title, int width, int height, double scale, std::function<void()> save);
    ~Window();

    /// The pixels to draw into; good until the next `WaitForEvents`.
    PixelView Surface();
    void Present(std::span<const PixelRect> changed);
    /// Pixels are 0xAARRGGBB, premultiplied.
    void SetIcon(PixelView icon);
    /// Sleeps until something happens or the time is up. SIGINT and SIGTERM arrive as `Quit`.
    std::vector<InputEvent> WaitForEvents(double seconds);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace platform
