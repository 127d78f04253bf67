#pragma once

#include "engine/Color.h"
#include "engine/Fwd.h"
#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

inline namespace engine {

/// Moves a value over time: `Tween::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`.
///
/// It plays by itself from the next frame on, whether or not its target is active, and ends with its target. The start
/// value is read when the delay is over. The default ease is `OutQuad`. Keep a `Handle<Tween>` to come back to one.
class Tween final : public Tracked {
public:
    using Setter = std::function<void(float share)>;
    enum class Loop { Restart, Yoyo };
    static constexpr int FOREVER = -1;

    /// `begin` runs when the delay is over and returns what applies each eased share of the way.
    static Tween& Custom(const Tracked& target, float duration, std::function<Setter()> begin);
    static Tween& Value(const Tracked& target, float from, float to, float duration, std::function<void(float)> set);
    /// To an anchored position.
    static Tween& Move(Node& node, Vec2 to, float duration);
    static Tween& MoveOnCanvas(Node& node, Vec2 to, float duration);
    static Tween& Scale(Node& node, float to, float duration) { return Scale(node, {to, to}, duration); }
    static Tween& Scale(Node& node, Vec2 to, float duration);
    static Tween& Rotate(Node& node, float degrees, float duration);
    static Tween& Fade(CanvasGroup& group, float to, float duration);
    static Tween& Fade(Graphic& graphic, float to, float duration);
    static Tween& Tint(Graphic& graphic, Color to, float duration);
    static Tween& FillAmount(Image& image, float to, float duration);

    /// Stops every tween of this very node or component where it stands, without completing it.
    static void KillAll(const Tracked& target);
    static bool IsTweening(const Tracked& target);

    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, Loop kind = Loop::Restart);
    /// Runs on while the time scale is 0.
    Tween& Unscaled();
    /// Whatever the callback touches must live as long as the target, or be guarded.
    Tween& OnComplete(Action callback);
    void Kill() { finished = true; }

    Tween(const Tracked& target, float duration, std::function<Setter()> begin);

private:
    friend class Tweener;

    bool IsAlive() const { return !finished && target; }
    void Advance(float seconds);

    Handle<const Tracked> target;
    float duration;
    std::function<Setter()> begin;
    Setter apply;
    Curve ease = Ease::OutQuad;
    Action onComplete;
    /// Negative during the delay.
    float elapsed = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool backwards = false;
    bool unscaled = false;
    bool finished = false;
};

}  // namespace engine
