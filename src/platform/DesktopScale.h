#pragma once

#include <string_view>

namespace platform {

/// A desktop may ask for windows this many times their usual size at most; beyond it, text would be as large as the
/// board.
inline constexpr double MOST_DESKTOP_SCALE = 4;

/// How many times its usual size the desktop wants a window drawn: 2 where 192 dots per inch stand in for the usual 96.
/// Read as the toolkits read it on X11: `gdkScale` (the variable GDK_SCALE, empty when unset), a whole number above 0,
/// wins over the resource Xft.dpi, divided by 96, of `xResources` (the text of the X server's resource database), as
/// Xlib matches it, so that `Xft*dpi` counts too. Blanks around either value, and a sign before it, are allowed. A
/// value that cannot be used is logged, with what the window follows instead. The answer runs from 1 to
/// `MOST_DESKTOP_SCALE`.
double DesktopScale(std::string_view gdkScale, std::string_view xResources);

/// The same, of this process's GDK_SCALE and of the X display that DISPLAY names. 1 without an X display: a Wayland
/// compositor scales the windows itself.
double SessionDesktopScale();

}  // namespace platform
