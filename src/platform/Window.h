#pragma once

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
    Window(const std::string& title, int width, int height, double scale = 1);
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
