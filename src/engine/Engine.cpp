/*
 * Runs the game one `Frame` at a time: queued input, hooks, tweens and routines change a single
 * tree of nodes, which is then laid out and drawn. Between frames the host posts input and asks
 * `SecondsUntilBusy` how long it may sleep. Scene changes and input are only queued when asked
 * for, and take effect at fixed points of the next frame. Input handlers and broadcast hooks run
 * inside `Attempt`, so that one failure does not end the frame; a scene's builder does not, and
 * its exception leaves `Frame`.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/Platform.h"

inline namespace engine {

namespace {

/// What has just moved is likely to move again, so the full frame rate lasts this long after the last change.
constexpr double AWAKE_SECONDS = 0.07;
/// Between two steps of a warm-up on a still screen.
constexpr double WARM_UP_PAUSE_SECONDS = 0.02;
/// How long a still frame loads ahead, and one that also paints while something waits for what is loaded.
constexpr std::chrono::microseconds STILL_WARM_UP{4000};
constexpr std::chrono::microseconds AWAITED_WARM_UP{3000};
/// A size that depends on a size that has just changed takes another pass.
constexpr int MAX_LAYOUT_PASSES = 4;

Engine* current = nullptr;

/// Pictures drawn once are kept here for the next runs.
std::string PictureCacheFolder() {
    const std::string& cache = Machine().folders.cache;
    // Without a cache folder the path stays empty, as "/pictures" alone would point at the root of
    // the file system.
    return cache.empty() ? std::string() : cache + "/pictures";
}

}  // namespace

// Brackets `build` between the scheduler's begin and end. If it throws, the build is abandoned
// instead of ended, and the exception goes on to the caller.
void BuildWhole(const Action& build) {
    Scheduler& scheduler = Engine::Current().GetScheduler();
    scheduler.BeginBuild();
    try {
        build();
    } catch (...) {
        scheduler.AbandonBuild();
        throw;
    }
    scheduler.EndBuild();
}

// Members are made in the order the header declares them, so `root` exists before the canvas and
// the pointer that refer to it. "persistent" is added after "scene", which puts it above.
// `current` is set last: the members' constructors cannot use `Engine::Current`.
Engine::Engine()
    : scheduler(std::make_unique<Scheduler>()),
      tweener(std::make_unique<Tweener>()),
      root(std::make_unique<Node>("canvas")),
      canvas(std::make_unique<Canvas>(*root, Machine().AssetPath("art"), PictureCacheFolder())),
      pointer(std::make_unique<Pointer>(*root)),
      sceneRoot(&root->AddChild("scene")),
      persistentRoot(&root->AddChild("persistent")) {
    assert(!current && "only one engine may exist at a time");
    current = this;
}

Engine::~Engine() {
    // The nodes go while the scheduler, the tweener and `Current` are still there for their
    // destructors. Run-wide records then go newest first: one whose constructor asked for another
    // was entered after it, and so is gone before it.
    root->children.clear();
    tweener.reset();
    scheduler.reset();
    while (!runWide.empty()) runWide.pop_back();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

void Engine::RegisterScene(std::string name, SceneBuilder build) {
    scenes.emplace_back(std::move(name), std::move(build));
}

// Only notes the name, so the caller's scene lives on until the next frame. A second call before
// then replaces the first.
void Engine::LoadScene(std::string name) {
    pendingScene = std::move(name);
}

void Engine::LoadPendingScene() {
    if (pendingScene.empty()) return;
    // The request is cleared before the build, so a builder may ask for another scene, which then
    // loads in the next frame.
    const std::string name = std::exchange(pendingScene, {});
    const auto scene = std::ranges::find(scenes, name, &std::pair<std::string, SceneBuilder>::first);
    // An unknown name leaves the present scene standing.
    if (scene == scenes.end()) return Log::Error("[Engine] There is no scene named {}", name);

    sceneRoot->Destroy();
    scheduler->RemoveDestroyed();
    sceneName = name;
    sceneRoot = &root->AddChild("scene");
    // `AddChild` has put the new scene after the persistent root; moving it to the front keeps the
    // persistent nodes above it.
    sceneRoot->SetSiblingIndex(0);
    // Stays false if the builder throws, which makes `Shutdown` skip its hooks.
    sceneIsWhole = false;
    BuildWhole([&] { scene->second(*sceneRoot); });
    sceneIsWhole = true;
}

void Engine::Frame(float seconds) {
    GetRenderer().StartFrame();
    time.Advance(seconds);
    LoadPendingScene();
    scheduler->RunFirstFrames();

    // Last frame's keys go before new input is dispatched, so `KeyDown` holds for one frame only.
    ConsumeKeys();
    pointer->BeginFrame();
    const bool hadInput = !input.empty();
    // The queue is taken whole, so an event posted by a handler waits for the next frame. Each
    // event has its own `Attempt`: a handler that throws does not cost the events behind it.
    for (const auto& event : std::exchange(input, {})) Attempt([&] { Dispatch(event); });

    // What input has just made gets its first-frame hooks before tweens and updates run. The call
    // after the routines does the same for what those made, ahead of layout.
    scheduler->RunFirstFrames();
    tweener->Update();
    scheduler->RunUpdates();
    scheduler->ResumeDueRoutines();
    scheduler->RunFirstFrames();
    scheduler->RemoveDestroyed();

    LayOut();
    canvas->Draw();
    if (!canvas->Painted().empty()) KeepAwake();
    // A frame that painted has just moved `awakeUntil` ahead, so it never counts as still.
    const bool isStill =
        !hadInput && time.unscaledNow >= awakeUntil && !tweener->IsBusy() && !GetRenderer().IsWaiting();
    if (warmingUpFonts && (isStill || afterWarmUp)) {
        warmingUpFonts = GetRenderer().ContinueWarmUp(afterWarmUp ? AWAITED_WARM_UP : STILL_WARM_UP);
        if (!warmingUpFonts && afterWarmUp) {
            KeepAwake();
            // `afterWarmUp` is emptied before it runs, so it may start a warm-up of its own
            // without being called again by it.
            Attempt(std::exchange(afterWarmUp, {}));
        }
    }
    scheduler->ResumeEndOfFrameRoutines();
    Machine().audio->Update();
}

void Engine::LayOut() {
    // Layout can make components or dirty the tree again, hence the first-frame hooks within the
    // loop. What is still dirty after the fourth pass is left for the next frame.
    for (int pass = 0; pass < MAX_LAYOUT_PASSES && (root->layoutDirty || root->childLayoutDirty); ++pass) {
        Attempt([&] { root->LayOutTree(false); });
        scheduler->RunFirstFrames();
    }
}

void Engine::Post(const platform::InputEvent& event) {
    input.push_back(event);
}

void Engine::Dispatch(const platform::InputEvent& event) {
    using enum platform::InputEvent::Type;
    // Events come in surface pixels, while the pointer works in canvas units.
    const Vec2 point = CanvasToPixels().Inverse().Apply(Vec2{event.x, event.y});
    switch (event.type) {
        case PointerDown: return pointer->Press(point);
        case PointerMove: return pointer->Move(point);
        case PointerUp: return pointer->Release(point);
        case Wheel: return pointer->Wheel(point, event.wheel);
        case KeyDown:
            // A repeat neither counts as a key going down nor raises `onKeyDown`.
            if (event.repeat) return keysRepeated.push_back(event.key);
            // Recorded before the event is raised, so that a listener calling `ConsumeKeys`
            // removes this key too.
            keysDown.push_back(event.key);
            return onKeyDown.Raise(event.key);
        case Resized:
        case Exposed: return canvas->RepaintAll();
        case Paused:
        case Resumed:
            pointer->Cancel();
            Machine().audio->SetSuspended(event.type == Paused);
            return Broadcast([&](Component& component) { component.OnPause(event.type == Paused); });
        case FocusGained:
        case FocusLost: return Broadcast([&](Component& component) { component.OnFocus(event.type == FocusGained); });
        case platform::InputEvent::Type::Quit: return Engine::Quit();
    }
}

// Gathers the components before calling any, since a hook may change the tree being walked.
// `IsEnabled` is asked just before each call, so one that an earlier hook has disabled is passed
// over.
void Engine::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Component*> components;
    root->VisitComponents([&](Component& component) { components.push_back(&component); });
    for (Component* component : components) {
        if (component->IsEnabled()) Attempt([&] { hook(*component); });
    }
}

void Engine::Shutdown() {
    // A scene that failed to load may hold half-read progress, which its hooks would write over the whole.
    if (!std::exchange(sceneIsWhole, false)) return;
    Broadcast([](Component& component) { component.OnQuit(); });
    // The two roots stay, as members point at them; their children and their own components are
    // destroyed.
    for (Node* top : {sceneRoot, persistentRoot}) {
        top->DestroyChildren();
        for (Component* component : top->GetAll<Component>()) component->Destroy();
    }
    scheduler->RemoveDestroyed();
}

// Clauses are tried in order, so `FatalError` gets through before the general one can take it.
// Anything thrown that is no `std::exception` passes through as well.
void Engine::Attempt(const Action& code) {
    try {
        code();
    } catch (const platform::FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("[Engine] Uncaught exception: {}", failure.what());
        onException.Raise(failure.what());
    }
}

void Engine::KeepAwake() {
    awakeUntil = time.unscaledNow + AWAKE_SECONDS;
}

double Engine::SecondsUntilBusy() const {
    const bool busy = time.unscaledNow < awakeUntil || !input.empty() || !pendingScene.empty() || afterWarmUp ||
                      root->drawing.childDirty || tweener->IsBusy() || canvas->GetRenderer().IsWaiting();
    const double due = scheduler->SecondsUntilDue();
    // With fonts still to load, a routine due in 5 seconds gives 0.02, and one due in 0.01 gives
    // 0.01. An overdue one gives 0, not a negative sleep.
    return busy ? 0 : std::max(0.0, warmingUpFonts ? std::min(due, WARM_UP_PAUSE_SECONDS) : due);
}

// Compares addresses, which is why each type's `KEY` must be a variable of its own.
void* Engine::FindRunWide(const void* key) const {
    const auto known = std::ranges::find(runWide, key, &decltype(runWide)::value_type::first);
    return known == runWide.end() ? nullptr : known->second.get();
}

bool Engine::KeyDown(platform::Key key) const {
    return std::ranges::find(keysDown, key) != keysDown.end();
}

void Engine::SetSurface(platform::PixelView surface) {
    canvas->SetSurface(surface);
}

const std::vector<platform::PixelRect>& Engine::Painted() const {
    return canvas->Painted();
}

Vec2 Engine::CanvasSize() const {
    return root->Size();
}

platform::PixelView Engine::Surface() const {
    canvas->CatchUp();
    return canvas->Surface();
}

Vec2 Engine::DesktopSize() const {
    const platform::PixelView surface = Surface();
    return {static_cast<float>(std::round(surface.width / desktopScale)),
            static_cast<float>(std::round(surface.height / desktopScale))};
}

Rect Engine::SafeArea() const {
    return CanvasToPixels().Apply(root->LocalRect());
}

Transform Engine::CanvasToPixels() const {
    return canvas->ToPixels();
}

void Engine::SetMarginColor(Color color) {
    canvas->SetMarginColor(color);
}

void Engine::SetTextLanguage(const std::string& tag) {
    // The language is set first, so that every text measures itself anew under it.
    GetRenderer().SetLanguage(tag);
    root->VisitComponents([](Component& component) {
        if (auto* text = dynamic_cast<Text*>(&component)) text->Remeasure();
    });
}

void Engine::WarmUpFonts(std::vector<std::string> samples, std::string tag, Action then, std::vector<Label> labels) {
    // The callback of a replaced warm-up still runs, even though its fonts may not all be loaded.
    if (afterWarmUp) Attempt(std::exchange(afterWarmUp, {}));
    GetRenderer().WarmUpFonts(std::move(samples), std::move(tag), std::move(labels));
    warmingUpFonts = true;
    afterWarmUp = std::move(then);
}

Renderer& Engine::GetRenderer() const {
    return canvas->GetRenderer();
}

}  // namespace engine
