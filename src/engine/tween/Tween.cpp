/*
 * Builds tweens, hands them to the engine's Tweener, which owns them, and plays them frame by
 * frame. The factories end in Custom, most of them by way of Property, and return a reference so
 * that the setters can be chained. A tween works in two stages: begin runs once when the delay is
 * over and yields the setter, which Advance then calls with the eased share in each frame.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

inline namespace engine {

namespace {

/// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr float TIME_TOLERANCE = 1e-5f;

/// Tweens a property from where it stands, and ends on exactly `to`.
template <class Target, class Value, class Getter, class Setter>
Tween& Property(Target& target, Getter get, Setter set, Value to, float duration) {
    // The outer function runs only after the delay, so from is read then and not when the tween is
    // made. The target is held by reference, which relies on Tweener checking IsAlive before each
    // Advance.
    return Tween::Custom(target, duration, [&target, get, set, to]() -> Tween::Setter {
        return [&target, set, to, from = std::invoke(get, target)](float share) {
            // Lerp could miss the end by a rounding error, so an eased share of exactly 1 takes
            // the value itself.
            std::invoke(set, target, share == 1 ? to : Lerp(from, to, share));
        };
    });
}

}  // namespace

Tween::Tween(const Tracked& target, float duration, std::function<Setter()> begin)
    : target(target), duration(duration), begin(std::move(begin)) {}

Tween& Tween::Custom(const Tracked& target, float duration, std::function<Setter()> begin) {
    return Engine::Current().GetTweener().Add(std::make_unique<Tween>(target, duration, std::move(begin)));
}

Tween& Tween::Value(const Tracked& target, float from, float to, float duration, std::function<void(float)> set) {
    const Setter apply = [=](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
    return Custom(target, duration, [apply] { return apply; });
}

Tween& Tween::Move(Node& node, Vec2 to, float duration) {
    return Property(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween& Tween::MoveOnCanvas(Node& node, Vec2 to, float duration) {
    return Property(node, &Node::CanvasPosition, &Node::SetCanvasPosition, to, duration);
}

Tween& Tween::Scale(Node& node, Vec2 to, float duration) {
    const auto setScale = [](Node& scaled, Vec2 scale) { scaled.SetScale(scale); };
    return Property(node, &Node::Scale, setScale, to, duration);
}

Tween& Tween::Rotate(Node& node, float degrees, float duration) {
    return Property(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

Tween& Tween::Fade(CanvasGroup& group, float to, float duration) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

Tween& Tween::Fade(Graphic& graphic, float to, float duration) {
    const auto alpha = [](const Graphic& faded) { return faded.GetColor().a; };
    return Property(graphic, alpha, &Graphic::SetAlpha, to, duration);
}

Tween& Tween::Tint(Graphic& graphic, Color to, float duration) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween& Tween::FillAmount(Image& image, float to, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

void Tween::KillAll(const Tracked& target) {
    Engine::Current().GetTweener().KillAll(target);
}

bool Tween::IsTweening(const Tracked& target) {
    return Engine::Current().GetTweener().IsTweening(target);
}

Tween& Tween::SetEase(Curve curve) {
    ease = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The delay is time still owed: after SetDelay(0.5f) elapsed climbs from -0.5, and nothing is
    // applied until it reaches 0.
    elapsed = -seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop kind) {
    loops = count;
    loop = kind;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::OnComplete(Action callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < 0) return;
    // Later laps reuse this setter, so they start from the same value as the first.
    if (!apply) apply = begin();

    // A duration of 0 is over at once, which also keeps the next line from dividing by it.
    const bool lapOver = elapsed >= duration - TIME_TOLERANCE;
    const float share = lapOver ? 1 : elapsed / duration;
    apply(ease(backwards ? 1 - share : share));
    // The setter may have killed this tween, in which case it must not complete.
    if (!lapOver || finished) return;

    // The surplus goes to the next lap: 0.31 s into a lap of 0.3 s leaves 0.01 s. Without the
    // floor, a lap ended early by the tolerance would leave a negative time, which reads as a
    // delay.
    elapsed = std::max(0.f, elapsed - duration);
    backwards = loop == Loop::Yoyo && !backwards;
    // The count is of single laps, so a Yoyo needs 2 to go there and back.
    finished = loops != FOREVER && --loops <= 0;
    // The flag is set before the call, so the callback no longer finds this tween in IsTweening.
    if (finished && onComplete) onComplete();
}

}  // namespace engine
