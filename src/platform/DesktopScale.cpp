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

/// What one of the two sources asks for: a scale, or why it cannot be used.
struct Asked {
    /// The scale, where it can be used.
    std::optional<double> scale;
    /// The source and its value ("GDK_SCALE=2", "the X resource Xft.dpi 192"), or what is wrong with it.
    std::string said;
};

Asked OfGdk(std::string_view gdkScale) {
    const std::optional<double> whole = Whole(gdkScale);
    if (whole && *whole > 0) return {*whole, fmt::format("GDK_SCALE={}", Trimmed(gdkScale))};
    return {std::nullopt, fmt::format("GDK_SCALE is {:?}, {}", gdkScale,
                                      whole ? "not above 0" : "not a whole number such as 1 or 2")};
}

Asked OfDpi(const std::string& dpi) {
    if (const auto number = Parse<double>(dpi); number && std::isfinite(*number) && *number > 0) {
        return {*number / USUAL_DPI, fmt::format("the X resource {} {:g}", DPI_NAME, *number)};
    }
    return {std::nullopt,
            fmt::format("the X resource {} is {:?}, not a number of dots per inch such as 96 or 192", DPI_NAME, dpi)};
}

/// Logs `text` as a sentence of the window's.
void Say(Log::Level level, std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    Log::Write(level, "[Window] " + text);
}

/// What `asked` asks for, held between 1 and the most. `passedOver` is what could not be used before it, or empty:
/// one warning tells of both, and of the scale held, where there is anything to tell.
double Held(const Asked& asked, const std::string& passedOver) {
    const bool followed = !passedOver.empty();
    const std::string source =
        followed ? fmt::format("{}, so the window follows {} instead, which", passedOver, asked.said) : asked.said;
    if (*asked.scale > MOST_DESKTOP_SCALE) {
        Say(Log::Level::Warning, fmt::format("{} asks for windows {:g} times their usual size; the game draws at {:g}, "
                                             "its most",
                                             source, *asked.scale, MOST_DESKTOP_SCALE));
        return MOST_DESKTOP_SCALE;
    }
    if (*asked.scale < 1) {
        Say(followed ? Log::Level::Warning : Log::Level::Info,
            fmt::format("{} asks for windows smaller than their usual size; the game keeps its usual size", source));
        return 1;
    }
    if (followed) Say(Log::Level::Warning, fmt::format("{}, so the window follows {} instead", passedOver, asked.said));
    return *asked.scale;
}

/// Says, in one warning, what could not be used, and that the window keeps its usual size.
double Usual(const std::string& faults, bool ofDpi) {
    Say(Log::Level::Warning,
        fmt::format("{}, so the window keeps its usual size{}", faults, ofDpi ? ". Set Xft.dpi with xrdb." : ""));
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
    const std::optional<std::string> dpiText = DpiResource(xResources);
    const std::optional<Asked> dpi = dpiText ? std::optional(OfDpi(*dpiText)) : std::nullopt;
    std::string passedOver;
    if (!gdkScale.empty()) {
        const Asked gdk = OfGdk(gdkScale);
        if (gdk.scale) return Held(gdk, "");
        passedOver = gdk.said;
    }
    if (dpi && dpi->scale) return Held(*dpi, passedOver);
    if (dpi) return Usual(passedOver.empty() ? dpi->said : fmt::format("{}, and {}", passedOver, dpi->said), true);
    return passedOver.empty() ? 1 : Usual(passedOver, false);
}

double SessionDesktopScale() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return 1;
    const char* gdkScale = std::getenv("GDK_SCALE");
    return DesktopScale(gdkScale ? gdkScale : "", XResources());
}

}  // namespace platform
