#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Fwd.h"
#include "engine/Geometry.h"
#include "engine/render/DrawItem.h"
#include "engine/scene/Event.h"
#include "engine/scene/Time.h"
#include "platform/Input.h"
#include "platform/Pixels.h"

inline namespace engine {

class Canvas;
class Pointer;
class Scheduler;
class Tweener;

/// Runs scenes frame by frame on the living platform. One exists at a time.
///
/// A frame is: a pending scene load, input, first-frame hooks, tweens, every-frame hooks, routines and delayed calls,
/// destruction, layout, drawing, and the routines that waited for its end.
class Engine {
public:
    using SceneBuilder = std::function<void(Node& root)>;

    Engine();
    /// Runs no hook: see `Shutdown`.
    ~Engine();
    static Engine& Current();

    // For whoever hosts the engine.
    void RegisterScene(std::string name, SceneBuilder build);
    /// The pixels to draw into, and with them the canvas's size. They must stay valid until the next call.
    void SetSurface(platform::PixelView surface);
    /// How many of the surface's pixels make one of the desktop's own: 2 where the desktop draws everything twice as
    /// large and sharp. 1 until the host tells it.
    void SetDesktopScale(double scale) { desktopScale = scale; }
    /// Queues input for the next frame.
    void Post(const platform::InputEvent& event);
    void Frame(float seconds);
    /// What the last frame painted.
    const std::vector<platform::PixelRect>& Painted() const;
    /// How long the host may sleep if no input comes. 0 while anything moves.
    double SecondsUntilBusy() const;
    bool QuitRequested() const { return quitRequested; }
    /// Runs the quit hooks, then the destruction hooks.
    void Shutdown();

    // Scenes.
    /// Replaces the scene at the start of the next frame.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName; }
    Node& SceneRoot() const { return *sceneRoot; }
    /// What stands under this node survives scene loads, and is drawn above the scene.
    Node& PersistentRoot() const { return *persistentRoot; }
    /// Holds both of those.
    Node& Root() const { return *root; }
    void Quit() { quitRequested = true; }

    /// The one `T` of this run, made on first use. It stands in for a static variable: it outlives every scene, and a
    /// new run in the same process starts afresh. Each type is known by a variable of its own, not by its name: two
    /// records local to different files, such as two `Slot`s, may have names that compare equal.
    template <class T>
    T& RunWide() {
        static constexpr char KEY = 0;
        if (void* known = FindRunWide(&KEY)) return *static_cast<T*>(known);
        auto made = std::make_shared<T>();
        runWide.emplace_back(&KEY, made);
        return *made;
    }

    // Input.
    /// Whether the key went down in this frame.
    bool KeyDown(platform::Key key) const;
    /// Those that went down in this frame, in the order in which they came.
    const std::vector<platform::Key>& KeysDown() const { return keysDown; }
    /// The arrows that a held key typed again in this frame, for a selection that steps on while an arrow is held.
    const std::vector<platform::Key>& KeysRepeated() const { return keysRepeated; }
    /// Hides this frame's keys from everyone who asks later.
    void ConsumeKeys() {
        keysDown.clear();
        keysRepeated.clear();
    }
    /// Raised for each key before any frame hook runs, so that a modal overlay can consume it.
    Event<platform::Key> onKeyDown;
    Pointer& GetPointer() const { return *pointer; }

    // The screen.
    /// 1080 wide, and 1920 or more high.
    Vec2 CanvasSize() const;
    /// The last frame drawn.
    platform::PixelView Surface() const;
    /// The surface's size in the desktop's units: its pixels divided by the desktop's scale, to the nearest whole.
    Vec2 DesktopSize() const;
    /// The part of the window that shows the canvas, in pixels from the lower left: all but a wide window's margins.
    Rect SafeArea() const;
    /// From the canvas to pixels counted from the top left.
    Transform CanvasToPixels() const;
    void SetMarginColor(Color color);
    /// Picks glyph forms and line-breaking rules by a tag such as "ja".
    void SetTextLanguage(const std::string& tag);
    /// Loads ahead what the first showing of these texts would load, such as the fonts of their scripts, a few
    /// milliseconds in each frame that paints nothing while nothing moves. They are texts of the language of `tag`, or
    /// of the current one when none is given. With `then`, which runs once they are loaded, something waits for them,
    /// so a part is loaded in every frame. A warm-up takes the place of the one under way, whose `then` runs first.
    /// The `labels`, texts of that language that do not wrap, are then measured ahead.
    void WarmUpFonts(std::vector<std::string> samples, std::string tag = {}, Action then = {},
                     std::vector<Label> labels = {});
    /// Whether something waits for the fonts being loaded.
    bool AwaitsWarmUp() const { return static_cast<bool>(afterWarmUp); }
    Canvas& GetCanvas() const { return *canvas; }
    Renderer& GetRenderer() const;

    /// Asks for frames at the full rate for a moment. Whatever draws, tweens or waits does not need to.
    void KeepAwake();
    /// Runs game code. An exception is logged and ends only that call; a `FatalError` goes on up.
    void Attempt(const Action& code);
    /// Raised with the message of each such exception.
    Event<const std::string&> onException;

    Scheduler& GetScheduler() const { return *scheduler; }
    Tweener& GetTweener() const { return *tweener; }

private:
    friend class Time;

    void* FindRunWide(const void* key) const;
    void LoadPendingScene();
    void Dispatch(const platform::InputEvent& event);
    void Broadcast(const std::function<void(Component&)>& hook);
    void LayOut();

    Time time;
    double awakeUntil = 0;
    double desktopScale = 1;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> runWide;
    std::vector<std::pair<std::string, SceneBuilder>> scenes;
    std::string sceneName;
    std::string pendingScene;
    bool sceneIsWhole = true;
    bool quitRequested = false;
    bool warmingUpFonts = false;
    Action afterWarmUp;
    std::vector<platform::InputEvent> input;
    std::vector<platform::Key> keysDown;
    std::vector<platform::Key> keysRepeated;

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Tweener> tweener;
    std::unique_ptr<Node> root;
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<Pointer> pointer;
    Node* sceneRoot = nullptr;
    Node* persistentRoot = nullptr;
};

template <class T>
T& RunWide() {
    return Engine::Current().RunWide<T>();
}

}  // namespace engine
