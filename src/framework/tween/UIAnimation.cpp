/*
 * Runs a tween over one number or the colour of a node, frame by frame. `Play` checks the target,
 * fixes the start value and reaches `Begin`, at once or through a delay routine. `OnUpdate` then
 * adds up the time and hands it to `Apply`, which turns it into a share of the way and writes the
 * blended value. `Finish` either plays again, with the ends swapped for `Reverse`, or ends the
 * tween. Numeric types go through a table of getters and setters, while colour has its own
 * branches.
 */
#include "framework/tween/UIAnimation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/Utilities.h"
#include "platform/Log.h"

namespace Pellorin {
namespace {

struct Property {
    std::string_view name;
    float (*get)(Node&);
    void (*set)(Node&, float);
};

/// In the order of `UIAnimation::Type`. A colour is not one number, and is handled apart.
constexpr Property PROPERTIES[] = {
    {"PositionX", [](Node& node) { return node.Position().x; }, [](Node& node, float x) { node.SetX(x); }},
    {"PositionY", [](Node& node) { return node.Position().y; }, [](Node& node, float y) { node.SetY(y); }},
    {"ScaleX", [](Node& node) { return node.Scale().x; },
     [](Node& node, float x) {
         // The scale is set as a pair, so the other axis is read back; a ScaleX and a ScaleY tween
         // can thus run on one node together.
         node.SetScale({x, node.Scale().y});
     }},
    {"ScaleY", [](Node& node) { return node.Scale().y; },
     [](Node& node, float y) {
         node.SetScale({node.Scale().x, y});
     }},
    {"RotationZ", [](Node& node) { return node.Rotation(); }, [](Node& node, float angle) { node.SetRotation(angle); }},
    {"Width", [](Node& node) { return node.SizeDelta().x; },
     [](Node& node, float width) {
         node.SetSizeDelta({width, node.SizeDelta().y});
     }},
    {"Height", [](Node& node) { return node.SizeDelta().y; },
     [](Node& node, float height) {
         node.SetSizeDelta({node.SizeDelta().x, height});
     }},
    {"Color", nullptr, nullptr},
    {"Alpha", [](Node& node) { return node.Group().Alpha(); },
     [](Node& node, float alpha) { node.Group().SetAlpha(alpha); }},
};

/// Keeps a duration of a whole number of frames from taking one more through rounding.
constexpr float TIME_TOLERANCE = 1e-5f;

const Property& PropertyOf(UIAnimation::Type type) {
    return PROPERTIES[static_cast<int>(type)];
}

}  // namespace

// The current value must be read before `Apply(0)` writes to the node, and both happen before any
// delay. `Stop` drops a delay still pending, so a second `Play` restarts the tween instead of
// beginning it twice. A failed check returns first and leaves a run in progress alone.
void UIAnimation::Play() {
    if (!CheckTarget()) return;
    if (useCurrentFrom) ReadCurrent();
    if (startOnFirstFrame) Apply(0);
    Stop();
    if (startDelay > 0) {
        delay = StartRoutine(BeginAfterDelay());
    } else {
        Begin();
    }
}

void UIAnimation::Stop() {
    isPlaying = false;
    delay.Stop();
}

void UIAnimation::DestroyAnimation() {
    Stop();
    Destroy();
}

void UIAnimation::OnEnable() {
    // Skips the frame in which the node comes back, whose delta may cover time spent inactive;
    // `elapsedTime` is kept, so the tween goes on from where it stood.
    begunFrame = Time::FrameCount();
}

void UIAnimation::OnFirstFrame() {
    if (playOnStart) Play();
}

void UIAnimation::OnUpdate() {
    if (!isPlaying) return;
    Engine::Current().KeepAwake();
    if (Time::FrameCount() == begunFrame) return;

    elapsedTime += Time::Delta();
    const bool finished = elapsedTime >= duration - TIME_TOLERANCE;
    // The full duration lands on the exact end value: with 0.5 s, an elapsed 0.499995 already
    // counts as finished and is applied as 0.5.
    Apply(finished ? duration : elapsedTime);
    if (finished) Finish();
}

bool UIAnimation::CheckTarget() const {
    const bool lacksGraphic = type == Type::Color && !GetNode().GetGraphic();
    const bool lacksGroup = type == Type::Alpha && !GetNode().Get<CanvasGroup>();
    if (!lacksGraphic && !lacksGroup) return true;
    Log::Error("[UIAnimation] Cannot play {} animation on {}: it has no {}", PropertyOf(type).name, GetNode().Name(),
               lacksGraphic ? "graphic" : "canvas group");
    return false;
}

void UIAnimation::Begin() {
    elapsedTime = 0;
    isPlaying = true;
    begunFrame = Time::FrameCount();
    Engine::Current().KeepAwake();
}

Routine UIAnimation::BeginAfterDelay() {
    co_await Seconds(startDelay);
    Begin();
}

void UIAnimation::Finish() {
    isPlaying = false;
    if (loopType == LoopType::Reverse) {
        // Otherwise `Play` would read the current value over the start that is swapped in below. A
        // tween from 0 to 1 next runs from 1 to 0.
        useCurrentFrom = false;
        std::swap(fromValue, toValue);
        std::swap(fromColor, toColor);
    }
    if (loopType != LoopType::None) return Play();

    if (destroyOnFinish) DestroyAnimation();
    // A copy, since the callback may replace itself.
    if (const auto callback = OnAnimationFinished) callback(GetNode());
}

void UIAnimation::ReadCurrent() {
    if (type == Type::Color) {
        fromColor = GetNode().GetGraphic()->GetColor();
    } else {
        fromValue = PropertyOf(type).get(GetNode());
    }
}

float UIAnimation::ShareAt(float time) const {
    // A duration of zero counts as complete, which avoids the division; 0.15 s of 0.3 s gives 0.5
    // before easing.
    const float t = duration <= 0 ? 1 : std::min(time, duration) / duration;
    switch (style) {
        case Style::EaseIn: return Utilities::EaseIn(t);
        case Style::EaseOut: return Utilities::EaseOut(t);
        case Style::Custom: return animationCurve ? animationCurve(t) : t;
        case Style::Linear: break;
    }
    return t;
}

void UIAnimation::Apply(float time) {
    const float share = ShareAt(time);
    // The share is not clamped after a custom curve: 1.2 on the way from 0 to 10 sets 12.
    if (type != Type::Color) return PropertyOf(type).set(GetNode(), std::lerp(fromValue, toValue, share));
    if (Graphic* graphic = GetNode().GetGraphic()) graphic->SetColor(Lerp(fromColor, toColor, share));
}

}  // namespace Pellorin
