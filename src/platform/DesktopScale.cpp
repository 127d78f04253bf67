#include "platform/DesktopScale.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Log.h"

// Last: Xlib's macros would spoil what follows it.
#include <X11/Xlib.h>

namespace platform {
namespace {

/// The density at which a desktop draws at its usual size.
constexpr double USUAL_DPI = 96;
constexpr std::string_view DPI_RESOURCE = "Xft.dpi";

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

/// The whole of `text`, give or take spaces around it, as a number.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

/// The last value of a resource, in the database's text form of one "name:<tab>value" a line.
std::optional<std::string_view> Resource(std::string_view database, std::string_view name) {
    std::optional<std::string_view> found;
    while (!database.empty()) {
        const std::size_t end = database.find('\n');
        const std::string_view line = Trimmed(database.substr(0, end));
        database = end == std::string_view::npos ? std::string_view() : database.substr(end + 1);
        if (!line.starts_with(name)) continue;
        if (const std::string_view rest = Trimmed(line.substr(name.size())); rest.starts_with(':')) {
            found = Trimmed(rest.substr(1));
        }
    }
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

double ScaleOfDpi(std::string_view xResources) {
    const std::optional<std::string_view> dpi = Resource(xResources, DPI_RESOURCE);
    if (!dpi) return 1;
    if (const auto number = Parse<double>(*dpi); number && std::isfinite(*number) && *number > 0) {
        return Held(*number / USUAL_DPI, fmt::format("{} {:g}", DPI_RESOURCE, *number));
    }
    Log::Warning(
        "[Window] The X resource {} is {:?}, not a number of dots per inch such as 96 or 192, so the window keeps its "
        "usual size. Set it with xrdb.",
        DPI_RESOURCE, *dpi);
    return 1;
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
    if (!gdkScale.empty()) {
        if (const auto whole = Parse<int>(gdkScale); whole && *whole > 0) {
            return Held(*whole, fmt::format("GDK_SCALE={}", *whole));
        }
        Log::Warning("[Window] GDK_SCALE is {:?}, not a whole number such as 1 or 2, so the window follows {} instead",
                     gdkScale, DPI_RESOURCE);
    }
    return ScaleOfDpi(xResources);
}

double SessionDesktopScale() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return 1;
    const char* gdkScale = std::getenv("GDK_SCALE");
    return DesktopScale(gdkScale ? gdkScale : "", XResources());
}

}  // namespace platform
