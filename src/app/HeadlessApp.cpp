/*
 * Plays the game from code: an action posts input events to the engine, then runs enough frames of
 * fixed length for the effect to show. The actions rest on Send, Point and RunFrames, and
 * RunFrames alone moves the manual clock. Press works by name: while nothing of that name is
 * tappable, it has FindScroll plan a drag of a list and carries it out, then taps the point found.
 * When the game asks to quit, RunFrames destroys the App, and from then on Send and RunFrames do
 * nothing.
 */
#include "app/HeadlessApp.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

#include "app/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/Pointer.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "framework/workers/WorkerBehaviour.h"
#include "platform/Errors.h"
#include "services/standins/StandIns.h"

namespace {

using Input = platform::InputEvent::Type;

// RunFrames counts down and paints where the count leaves a remainder of 1, so the last frame is
// always among them. Of 60 frames, those at counts 31 and 1 are painted.
constexpr int FRAMES_PER_PAINTING = 30;
constexpr int DRAG_FRAMES = 12;
/// A finger that rests this long before it lifts leaves a list where it is.
constexpr double REST_SECONDS = 0.25;
constexpr double SNAP_SECONDS = 0.5;
// Ends the search in Press when the list keeps moving but the element never becomes tappable.
constexpr int MAX_SCROLLS = 100;
// As shares of the list's visible length.
constexpr float SHORTEST_SCROLL = 0.2f;
// A drag is centred on the list, so at this share it runs between 10% and 90% of the length and
// both ends stay inside.
constexpr float LONGEST_SCROLL = 0.8f;

/// A drag, on the canvas, that brings a node toward the middle of its list.
struct Scroll {
    // A handle, because the node may be gone once the drag has run; ScrollToward checks it before
    // use.
    Handle<const Node> target;
    Vec2 from;
    Vec2 to;
};

platform::Platform::Setup HeadlessSetup(const HeadlessOptions& options, platform::Clock& clock) {
    return {.folders = options.Folders(),
            .packageId = options.PackageId(),
            .locale = options.locale ? platform::Locale(*options.locale) : platform::Locale::OfSystem(),
            .seed = options.seed ? *options.seed : platform::Random::FreshSeed(),
            .clock = &clock};
}

// Later elements lie on top, so the search runs from the back.
std::optional<Vec2> TappablePoint(const std::string& name) {
    const std::vector<Element> elements = Inspector::Named(name);
    const auto topmost = std::find_if(elements.rbegin(), elements.rend(), std::mem_fn(&Element::tappable));
    return topmost == elements.rend() ? std::nullopt : std::optional(topmost->Center());
}

std::string NotTappableMessage(const std::string& name) {
    // A set sorts the names and lists one that several controls share only once.
    std::set<std::string> names;
    for (const Element& control : Inspector::Elements(&Element::isControl)) {
        if (control.tappable) names.insert(control.name);
    }
    const std::string choices = names.empty() ? "nothing" : fmt::format("{}", fmt::join(names, ", "));
    const char* state = Inspector::Named(name).empty() ? "is not on the screen" : "is covered or disabled";
    return fmt::format("\"{}\" {}. Tappable now: {}", name, state, choices);
}

// Plans one drag, or none if a touch at the list's centre would land outside it, as under a popup.
// Say the view is 1000 long with its centre at 500, and the target's centre is at 1400. The offset
// is -900, cut to -800, so the finger goes from 900 to 100.
std::optional<Scroll> ScrollWithin(const PointerHandler& list, const Node& target) {
    const Rect view = list.GetNode().CanvasRect();
    const Node* touched = Engine::Current().GetPointer().HitTest(view.Center());
    if (!touched || !touched->IsWithin(list.GetNode())) return std::nullopt;

    for (const Vec2 axis : {Vec2{0, 1}, Vec2{1, 0}}) {
        const Vec2 offset = (view.Center() - target.CanvasRect().Center()) * axis;
        const float length = (view.size * axis).Length();
        // A target already within a fifth of the length from the middle needs no drag on this
        // axis. This also skips a zero offset, by which the next line would divide.
        if (offset.Length() <= length * SHORTEST_SCROLL || !list.TakesDrag(offset)) continue;
        const Vec2 way = offset * std::min(1.f, length * LONGEST_SCROLL / offset.Length());
        return Scroll{target, view.Center() - way / 2, view.Center() + way / 2};
    }
    return std::nullopt;
}

// Goes from the nearest ancestor outward, so with nested lists the inner one is tried first, and
// an outer one when the inner can't help.
std::optional<Scroll> ScrollToReach(const Node& target) {
    for (const Node* above = target.Parent(); above; above = above->Parent()) {
        for (const PointerHandler* list : above->GetAll<PointerHandler>()) {
            if (auto scroll = ScrollWithin(*list, target)) return scroll;
        }
    }
    return std::nullopt;
}

/// For the topmost control of that name, at or below `node`, that stands in a list.
std::optional<Scroll> FindScroll(const Node& node, const std::string& name) {
    if (!node.ActiveSelf()) return std::nullopt;
    // Children go before their parent and the last child first, so that what lies on top is found
    // first. A match that no list can move does not end the search.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        if (const auto scroll = FindScroll(**child, name)) return scroll;
    }
    const auto* control = node.Name() == name ? node.Get<PointerHandler>() : nullptr;
    return control && control->IsInteractable() && node.IsVisible() ? ScrollToReach(node) : std::nullopt;
}

}  // namespace

HeadlessApp::HeadlessApp(const HeadlessOptions& options, platform::ManualClock& clock)
    : clock(clock),
      screen(options.size.width, options.size.height),
      app(std::make_unique<App>(HeadlessSetup(options, clock))) {
    Engine& engine = app->GetEngine();
    // Must come after the App is built, as its constructor calls standins::Install.
    standins::ScriptAds(options.ads, options.adsFrom);
    engine.GetRenderer().SetPictureThreads(options.pictureThreads);
    engine.SetDesktopScale(options.desktopScale);
    engine.SetSurface(screen.View());
    engine.Frame(0);
}

// Defined here because the header only declares App, and unique_ptr needs the whole type to delete
// it. `app` is the last member and so is destroyed first, while the bitmap it draws into still
// exists.
HeadlessApp::~HeadlessApp() = default;

/// Nobody can look at any frame but the last. A few others are painted all the same, so that a bad picture is found.
void HeadlessApp::RunFrames(long count) {
    for (; count > 0 && app; --count) {
        Engine& engine = app->GetEngine();
        engine.GetCanvas().DeferPainting(!onFrame && count % FRAMES_PER_PAINTING != 1);
        // No game time passes while a background job runs.
        Pellorin::WorkerBehaviour::AwaitEveryWorker();
        clock.Advance(FRAME_SECONDS);
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(FRAME_SECONDS);
        if (onFrame)
            onFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Destroying the App runs its Quit. The loop's condition then sees the null pointer, so
        // the engine is not touched again.
        if (engine.QuitRequested()) app.reset();
    }
}

void HeadlessApp::Send(const platform::InputEvent& event) {
    if (app) app->GetEngine().Post(event);
}

// Gives each event a frame of its own, so that a press and its release never share one.
void HeadlessApp::Point(Input type, Vec2 point) {
    Send({.type = type, .x = point.x, .y = point.y});
    RunFrames(1);
}

// Rounds to whole frames, but runs at least one for any time above 0: 0.25 seconds is 15 frames,
// and 0.001 is 1.
void HeadlessApp::Wait(double seconds) {
    if (seconds > 0) RunFrames(std::max(1L, std::lround(seconds / FRAME_SECONDS)));
}

void HeadlessApp::Tap(Vec2 point) {
    // A tap that waits for fonts to be loaded, such as that on a language, takes effect once they are, and shows in
    // the frame after.
    constexpr int MOST_FRAMES = 300;
    Point(Input::PointerDown, point);
    Point(Input::PointerUp, point);
    // The limit, five seconds of game time, keeps a warm-up that does not end from hanging the
    // run.
    for (int frame = 0; frame < MOST_FRAMES && app && app->GetEngine().AwaitsWarmUp(); ++frame) RunFrames(1);
    RunFrames(1);
}

// Leaves the finger down, so the caller must send the PointerUp. A path of 120 pixels is covered
// in 12 moves of 10, the last exactly at `to`.
void HeadlessApp::PressAndMove(Vec2 from, Vec2 to) {
    Point(Input::PointerDown, from);
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Point(Input::PointerMove, Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES));
    }
}

void HeadlessApp::Drag(Vec2 from, Vec2 to) {
    PressAndMove(from, to);
    Point(Input::PointerUp, to);
    RunFrames(1);
}

void HeadlessApp::Press(const std::string& name) {
    for (int scrolls = 0; scrolls < MAX_SCROLLS; ++scrolls) {
        // Stops as soon as the element can be tapped, or when a drag no longer moves it, as at the
        // end of a list.
        if (TappablePoint(name) || !ScrollToward(name)) break;
    }
    const auto point = TappablePoint(name);
    if (!point) throw std::runtime_error(NotTappableMessage(name));
    Tap(*point);
}

bool HeadlessApp::ScrollToward(const std::string& name) {
    const auto scroll = FindScroll(app->GetEngine().Root(), name);
    if (!scroll) return false;
    const Vec2 before = scroll->target->CanvasPosition();
    // Scrolls are planned in canvas units, while Point takes pixels.
    const Transform toPixels = app->GetEngine().CanvasToPixels();
    PressAndMove(toPixels.Apply(scroll->from), toPixels.Apply(scroll->to));
    Wait(REST_SECONDS);
    Point(Input::PointerUp, toPixels.Apply(scroll->to));
    Wait(SNAP_SECONDS);
    // Less than one canvas unit of movement counts as none, which ends the loop in Press.
    return scroll->target && (scroll->target->CanvasPosition() - before).Length() >= 1;
}

void HeadlessApp::PressKey(platform::Key key) {
    Send({.type = Input::KeyDown, .key = key});
    RunFrames(2);
}

void HeadlessApp::Background() {
    Send({Input::FocusLost});
    Send({Input::Paused});
    // The game gets a frame while paused; otherwise the pause and the resume would reach it
    // together.
    RunFrames(1);
    Send({Input::Resumed});
    Send({Input::FocusGained});
    RunFrames(2);
}

void HeadlessApp::Resize(WindowSize size) {
    screen = Bitmap(size.width, size.height);
    // The engine still holds a view of the old bitmap, so it needs the new one before the next
    // frame draws.
    app->GetEngine().SetSurface(screen.View());
    Send({Input::Resized});
    RunFrames(2);
}

void HeadlessApp::Shot(const std::string& path) const {
    const Bitmap opaque = Bitmap::CopyOf(app->GetEngine().Surface(), {0, 0, screen.width, screen.height});
    std::ofstream file(path, std::ios::binary);
    // Flushed here so that a failed write shows in the check below, and not unnoticed when the
    // file closes.
    file << opaque.EncodePng() << std::flush;
    if (!file) throw platform::FileError(fmt::format("Cannot write {}: {}", path, std::strerror(errno)));
}

std::string HeadlessApp::ScreenId() const {
    using Pellorin::ScreenManager;
    return ScreenManager::Exists() ? ScreenManager::Instance()->CurrentScreenId() : "";
}

std::vector<std::string> HeadlessApp::Popups() const {
    using Pellorin::PopupManager;
    return PopupManager::Exists() ? PopupManager::Instance()->ActivePopupIds() : std::vector<std::string>();
}
