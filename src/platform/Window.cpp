/*
 * Opens a window through SDL, lends out its pixels for drawing and turns SDL's events into the
 * game's own. Native owns what must live as long as the window: the watch for its loss, SDL itself
 * and the window handle, in an order that matters when they go. WaitForEvents passes each SDL
 * event through Native::Translate, which drops those the game has no use for. Drawing is a round
 * of Surface, writing the pixels, and Present. Failures to open the window or get its pixels end
 * in Fail, which throws.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/Errors.h"
#include "platform/KeyReading.h"
#include "platform/WindowLoss.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

// Both are sizes at a desktop scale of 1; the constructor multiplies them by the real one.
constexpr int MIN_WIDTH = 180;
constexpr int MIN_HEIGHT = 320;
/// Room left for the title bar when the window must shrink to fit the screen.
constexpr int TITLE_BAR_HEIGHT = 48;
// Keeps the wait in milliseconds within an int, even for an infinite time: 3600 s is 3,600,000 ms.
constexpr double LONGEST_WAIT_SECONDS = 3600;

/// Keys that mean the same with any modifier held.
constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_UNDO, Key::Undo}};

// In turn: the click that focuses the window also counts as a click, a drag is followed outside
// the window, the screen saver may start, and the compositor stays on.
constexpr std::pair<const char*, const char*> HINTS[] = {{SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
                                                         {SDL_HINT_MOUSE_AUTO_CAPTURE, "1"},
                                                         {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
                                                         {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"}};

[[noreturn]] void Fail(std::string_view reason) {
    throw FatalError(fmt::format(
        "Cannot open a window: {}. Run the game on a desktop, or use sudoku-drive, which needs no display.", reason));
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to choose, SDL falls back on drivers that show nothing, and the game would run unseen.
const char* VisibleDrivers() {
    // SDL tries the names in order, so Wayland is used where X11 does not answer.
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    Fail("there is no display (DISPLAY is not set)");
}

struct Video {
    Video() {
        for (const auto& [name, value] : HINTS) SDL_SetHint(name, value);
        // The override priority makes this choice win over an SDL_VIDEODRIVER set in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers(), SDL_HINT_OVERRIDE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(fmt::format("the display does not answer ({})", SDL_GetError()));
        // X11 takes plain pixels faster than OpenGL does, in a quarter of the memory. Wayland has no such path.
        if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL may start with text input on, but the game reads key presses and not text events.
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
};

// Gives 1 when the window fits or the screen's size is unknown. A 540 x 960 window on a usable
// 1920 x 800 with a 48 pixel title bar gives 752 / 960, about 0.78, and so opens at 423 x 752.
// Taking the smaller ratio for both sides keeps the shape.
double ScaleToFitScreen(int width, int height, int titleBarHeight) {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (width <= screen.w && height <= screen.h)) return 1;
    return std::min(static_cast<double>(screen.w) / width, static_cast<double>(screen.h - titleBarHeight) / height);
}

int Scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

InputEvent PointerEvent(Type type, int x, int y) {
    return {.type = type, .x = static_cast<float>(x), .y = static_cast<float>(y)};
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return std::nullopt;
    return PointerEvent(button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, button.x, button.y);
}

InputEvent FromWheel(const SDL_MouseWheelEvent& wheel) {
    InputEvent event = PointerEvent(Type::Wheel, wheel.mouseX, wheel.mouseY);
    // The precise value keeps the fractions of a step that smooth wheels and touchpads send.
    event.wheel = wheel.preciseY;
    return event;
}

std::optional<Key> Found(const auto& table, SDL_Keycode code) {
    const auto found = std::ranges::find(table, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

/// What a US keyboard writes at a scancode, of its letters and digits.
char PlaceOf(SDL_Scancode code) {
    // SDL numbers A to Z, and 1 to 9, in a row, so the distance from the first gives the
    // character: C is two after A, and 'a' + 2 is 'c'. Zero comes after nine, lies outside these
    // ranges and gives '\0'.
    const auto from = [code](SDL_Scancode first, SDL_Scancode last, char named) {
        return code >= first && code <= last ? static_cast<char>(named + (code - first)) : '\0';
    };
    if (const char letter = from(SDL_SCANCODE_A, SDL_SCANCODE_Z, 'a')) return letter;
    if (const char digit = from(SDL_SCANCODE_1, SDL_SCANCODE_9, '1')) return digit;
    return from(SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, '1');
}

std::optional<Key> Meaning(const SDL_Keysym& keysym) {
    // Looked up first, so that modifiers play no part for these keys.
    if (const auto key = Found(KEYS, keysym.sym)) return key;
    // SDL gives a key that writes a character that character's code, and any other its scancode's, marked.
    const bool writes = keysym.sym > 0 && (keysym.sym & SDLK_SCANCODE_MASK) == 0;
    // Symbol and place can differ: the key that writes "a" on a French keyboard has the symbol 'a'
    // and the place 'q'.
    return LetterOrDigit({.symbol = writes ? static_cast<char32_t>(keysym.sym) : U'\0',
                          .place = PlaceOf(keysym.scancode),
                          .shift = (keysym.mod & KMOD_SHIFT) != 0,
                          .control = (keysym.mod & KMOD_CTRL) != 0,
                          .otherModifier = (keysym.mod & (KMOD_ALT | KMOD_GUI)) != 0});
}

bool IsArrow(Key key) {
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& press) {
    const std::optional<Key> key = Meaning(press.keysym);
    // A held key counts once, except for the arrows, which go on repeating.
    if (!key || (press.repeat && !IsArrow(*key))) return std::nullopt;
    return InputEvent{.type = Type::KeyDown, .key = *key, .repeat = press.repeat != 0};
}

/// SDL takes icons with straight alpha.
std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // A fully transparent pixel has no colour to recover, and the division below needs an alpha
    // above zero.
    if (alpha == 0) return 0;
    // Red 0x40 at alpha 0x80 becomes 64 * 255 / 128 = 127, or 0x7F. The cap keeps a channel
    // brighter than its alpha from spilling into the next one.
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFFu) << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

// Members go in reverse order: the window is destroyed first, then SDL quits, and the X handlers
// in `loss` are taken down last.
struct Window::Native {
    explicit Native(std::function<void()> save) : loss(std::move(save)) {}
    // Runs before any member goes, so that the game's own destruction of the window is not taken
    // for a loss.
    ~Native() { loss.Watch(nullptr); }

    std::optional<InputEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return InputEvent{Type::Quit};
            // Does not return if the event tells that the window was destroyed by another program.
            case SDL_SYSWMEVENT: loss.Notice(*event.syswm.msg); return std::nullopt;
            case SDL_MOUSEMOTION: return PointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return FromButton(event.button);
            case SDL_MOUSEWHEEL: return FromWheel(event.wheel);
            case SDL_KEYDOWN: return FromKey(event.key);
            case SDL_WINDOWEVENT: return FromWindow(event.window);
            default: return std::nullopt;
        }
    }

    std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            // Here x and y carry the new width and height, not a position.
            case SDL_WINDOWEVENT_SIZE_CHANGED: return PointerEvent(Type::Resized, event.data1, event.data2);
            case SDL_WINDOWEVENT_EXPOSED: return InputEvent{Type::Exposed};
            case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent{Type::FocusGained};
            case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent{Type::FocusLost};
            case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
            default: return std::nullopt;
        }
    }

    // Several SDL events can tell of the same state, so just a real change becomes an event. The
    // window's first SHOWN, for one, gives no Resumed, since `minimised` starts false.
    std::optional<InputEvent> SetMinimised(bool value) {
        if (std::exchange(minimised, value) == value) return std::nullopt;
        return InputEvent{minimised ? Type::Paused : Type::Resumed};
    }

    /// Made before the display is opened, and let go after it is closed, to cover all of SDL's calls.
    WindowLoss loss;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    bool minimised = false;
};

Window::Window(const std::string& title, int width, int height, double scale, std::function<void()> save)
    : native(std::make_unique<Native>(std::move(save))) {
    const double fit = ScaleToFitScreen(width, height, Scaled(TITLE_BAR_HEIGHT, scale));
    width = Scaled(width, fit);
    height = Scaled(height, fit);
    native->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE));
    if (!native->window) Fail(SDL_GetError());
    // The least size must not exceed the size just opened, or it would undo the shrinking for a
    // small screen.
    SDL_SetWindowMinimumSize(native->window.get(), std::min(width, Scaled(MIN_WIDTH, scale)),
                             std::min(height, Scaled(MIN_HEIGHT, scale)));
    native->loss.Watch(native->window.get());
}

Window::~Window() = default;

PixelView Window::Surface() {
    // Asked for anew at each call, because SDL replaces the surface when the window changes size.
    const SDL_Surface* surface = SDL_GetWindowSurface(native->window.get());
    if (!surface) Fail(SDL_GetError());
    const Uint32 format = surface->format->format;
    // Both formats hold red, green and blue in the same bits of a 32-bit pixel, so drawing need
    // not tell them apart.
    if (format != SDL_PIXELFORMAT_XRGB8888 && format != SDL_PIXELFORMAT_ARGB8888) {
        Fail("the display is not set to 24-bit colour");
    }
    // SDL's pitch counts bytes and the stride counts pixels: 2160 bytes are 540 pixels.
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
            surface->pitch / static_cast<int>(sizeof(std::uint32_t))};
}

void Window::Present(std::span<const PixelRect> changed) {
    if (changed.empty()) return;
    std::vector<SDL_Rect> rects;
    for (const PixelRect& rect : changed) rects.push_back({rect.x, rect.y, rect.width, rect.height});
    SDL_UpdateWindowSurfaceRects(native->window.get(), rects.data(), static_cast<int>(rects.size()));
}

void Window::SetIcon(PixelView icon) {
    // Rows are copied without the gap that a stride wider than the icon leaves, which is why the
    // surface's pitch below is just the width times four bytes.
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < icon.height; ++row) {
        for (const std::uint32_t pixel : std::span(icon.pixels + row * icon.stride, icon.width)) {
            pixels.push_back(Unpremultiplied(pixel));
        }
    }
    // The surface borrows `pixels`, which must stay alive until it is freed. SDL makes its own
    // copy for the window, so both can go at the end.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * sizeof(std::uint32_t), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(native->window.get(), surface);
    SDL_FreeSurface(surface);
}

std::vector<InputEvent> Window::WaitForEvents(double seconds) {
    // Rounded up, since a wait of 0.0004 s cut down to 0 ms would return at once and keep the
    // caller spinning.
    const int milliseconds = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, LONGEST_WAIT_SECONDS) * 1000));
    std::vector<InputEvent> events;
    SDL_Event event;
    // Sleeps for the first event alone, then takes what else is queued without waiting. The list
    // is empty when the time runs out, and also when the events that came were dropped by
    // Translate.
    for (int got = SDL_WaitEventTimeout(&event, milliseconds); got; got = SDL_PollEvent(&event)) {
        if (const auto input = native->Translate(event)) events.push_back(*input);
    }
    return events;
}

}  // namespace platform
