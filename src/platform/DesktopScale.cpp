#include "platform/DesktopScale.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Log.h"

// Last: Xlib's macros would spoil what follows it.
#include <X11/Xlib.h>
#include <X11/Xresource.h>

namespace platform {
namespace {

/// The density at which a desktop draws at its usual size.
constexpr double USUAL_DPI = 96;
constexpr const char* DPI_NAME = "Xft.dpi";
constexpr const char* DPI_CLASS = "Xft.Dpi";
/// A shell or a file may leave these around a variable's value.
constexpr std::string_view BLANKS = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// The whole of `text`, give or take blanks around it and a sign before it, as a number.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The whole of `text`, give or take blanks around it and a sign before it, as a whole number, however large.
std::optional<double> Whole(std::string_view text) {
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    const std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return Parse<double>(text).value_or(negative ? -HUGE_VAL : HUGE_VAL);
}

/// The value of Xft.dpi, as Xlib's resource database matches it (so that `Xft*dpi` counts too), or nothing.
std::optional<std::string> DpiResource(std::string_view xResources) {
    if (xResources.empty()) return std::nullopt;
    XrmInitialize();
    const std::string text(xResources);
    XrmDatabase database = XrmGetStringDatabase(text.c_str());
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    std::optional<std::string> found;
    if (XrmGetResource(database, DPI_NAME, DPI_CLASS, &type, &value) && value.addr) {
        found.emplace(value.addr, value.size > 0 ? value.size - 1 : 0);
    }
    XrmDestroyDatabase(database);
    return found;
}

/// `asked`, held between 1 and the most. `source` says where it came from.
double Held(double asked, std::string_view source) {
    if (asked > MOST_DESKTOP_SCALE) {
        Log::Warning("[Window] {} asks for windows {:g} times their usual size; the game draws at {:g}, its most",
                     source, asked, MOST_DESKTOP_SCALE);
        return MOST_DESKTOP_SCALE;
    }
    if (asked < 1) {
        Log::Info("[Window] {} asks for windows smaller than their usual size; the game keeps its usual size", source);
        return 1;
    }
    return asked;
}

double ScaleOfDpi(const std::string& dpi) {
    if (const auto number = Parse<double>(dpi); number && std::isfinite(*number) && *number > 0) {
        return Held(*number / USUAL_DPI, fmt::format("{} {:g}", DPI_NAME, *number));
    }
    Log::Warning(
        "[Window] The X resource {} is {:?}, not a number of dots per inch such as 96 or 192, so the window keeps its "
        "usual size. Set it with xrdb.",
        DPI_NAME, dpi);
    return 1;
}

/// The scale that GDK_SCALE asks for, or nothing, with a warning that says what the window follows instead, when it
/// holds no whole number above 0.
std::optional<double> ScaleOfGdk(std::string_view gdkScale, const std::optional<std::string>& dpi) {
    const std::optional<double> whole = Whole(gdkScale);
    if (whole && *whole > 0) return Held(*whole, fmt::format("GDK_SCALE={}", Trimmed(gdkScale)));
    const std::string instead =
        dpi ? fmt::format("follows the X resource {} instead", DPI_NAME) : std::string("keeps its usual size");
    Log::Warning("[Window] GDK_SCALE is {:?}, {}, so the window {}", gdkScale,
                 whole ? "not above 0" : "not a whole number such as 1 or 2", instead);
    return std::nullopt;
}

/// The text of the resource database of the X display that DISPLAY names, or nothing.
std::string XResources() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    const char* text = XResourceManagerString(display);
    std::string resources = text ? text : "";
    XCloseDisplay(display);
    return resources;
}

}  // namespace

double DesktopScale(std::string_view gdkScale, std::string_view xResources) {
    const std::optional<std::string> dpi = DpiResource(xResources);
    if (!gdkScale.empty()) {
        if (const auto scale = ScaleOfGdk(gdkScale, dpi)) return *scale;
    }
    return dpi ? ScaleOfDpi(*dpi) : 1;
}

double SessionDesktopScale() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return 1;
    const char* gdkScale = std::getenv("GDK_SCALE");
    return DesktopScale(gdkScale ? gdkScale : "", XResources());
}

}  // namespace platform
