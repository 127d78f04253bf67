// The ways to make and find tweens. Playing them is in UIAnimation.cpp.
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/tween/UIAnimation.h"

namespace Pellorin {

// The forms without `from` pass true, so that `Play` reads the start value from the node, not this
// call. The 0 only fills the parameter, and `CreateAnimation` drops it.
UIAnimation& UIAnimation::PositionX(Node& rect, float to, float duration) {
    return CreateAnimation(Type::PositionX, rect, true, 0, to, duration);
}

UIAnimation& UIAnimation::PositionX(Node& rect, float from, float to, float duration) {
    return CreateAnimation(Type::PositionX, rect, false, from, to, duration);
}

UIAnimation& UIAnimation::PositionY(Node& rect, float to, float duration) {
    return CreateAnimation(Type::PositionY, rect, true, 0, to, duration);
}

UIAnimation& UIAnimation::PositionY(Node& rect, float from, float to, float duration) {
    return CreateAnimation(Type::PositionY, rect, false, from, to, duration);
}

UIAnimation& UIAnimation::ScaleX(Node& rect, float to, float duration) {
    return CreateAnimation(Type::ScaleX, rect, true, 0, to, duration);
}

UIAnimation& UIAnimation::ScaleX(Node& rect, float from, float to, float duration) {
    return CreateAnimation(Type::ScaleX, rect, false, from, to, duration);
}

UIAnimation& UIAnimation::ScaleY(Node& rect, float to, float duration) {
    return CreateAnimation(Type::ScaleY, rect, true, 0, to, duration);
}

UIAnimation& UIAnimation::ScaleY(Node& rect, float from, float to, float duration) {
    return CreateAnimation(Type::ScaleY, rect, false, from, to, duration);
}

UIAnimation& UIAnimation::RotationZ(Node& rect, float to, float duration) {
    return CreateAnimation(Type::RotationZ, rect, true, 0, to, duration);
}

UIAnimation& UIAnimation::RotationZ(Node& rect, float from, float to, float duration) {
    return CreateAnimation(Type::RotationZ, rect, false, from, to, duration);
}

// Width and Height drive the node's size delta, not its laid-out size, so `to` must be given in
// those terms.
UIAnimation& UIAnimation::Width(Node& rect, float to, float duration) {
    return CreateAnimation(Type::Width, rect, true, 0, to, duration);
}

UIAnimation& UIAnimation::Width(Node& rect, float from, float to, float duration) {
    return CreateAnimation(Type::Width, rect, false, from, to, duration);
}

UIAnimation& UIAnimation::Height(Node& rect, float to, float duration) {
    return CreateAnimation(Type::Height, rect, true, 0, to, duration);
}

UIAnimation& UIAnimation::Height(Node& rect, float from, float to, float duration) {
    return CreateAnimation(Type::Height, rect, false, from, to, duration);
}

// Taking the group rather than the node means that the node has the canvas group that
// `CheckTarget` asks for when the tween is played.
UIAnimation& UIAnimation::Alpha(CanvasGroup& group, float to, float duration) {
    return CreateAnimation(Type::Alpha, group.GetNode(), true, 0, to, duration);
}

UIAnimation& UIAnimation::Alpha(CanvasGroup& group, float from, float to, float duration) {
    return CreateAnimation(Type::Alpha, group.GetNode(), false, from, to, duration);
}

UIAnimation& UIAnimation::Color(Graphic& graphic, engine::Color to, float duration) {
    return CreateColorAnimation(graphic.GetNode(), true, {}, to, duration);
}

UIAnimation& UIAnimation::Color(Graphic& graphic, engine::Color from, engine::Color to, float duration) {
    return CreateColorAnimation(graphic.GetNode(), false, from, to, duration);
}

// Looks for a tween of this type before adding one, since two of them would write the same
// property in each frame. One added here keeps the defaults, and is not destroyed at its end
// unless `CreateUIAnimation` sets that up.
UIAnimation& UIAnimation::GetUIAnimation(Node& node, Type type) {
    if (UIAnimation* live = GetAnimation(node, type)) return *live;
    auto& added = node.Add<UIAnimation>();
    added.type = type;
    return added;
}

UIAnimation& UIAnimation::CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom) {
    UIAnimation& animation = GetUIAnimation(node, type);
    animation.duration = duration;
    // Written even when false, since a reused tween may still hold the choice of an earlier call.
    // The elapsed time is left alone here; `Play` resets it.
    animation.useCurrentFrom = useCurrentFrom;
    animation.destroyOnFinish = true;
    return animation;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, Node& node, bool useCurrentFrom, float from, float to,
                                          float duration) {
    UIAnimation& animation = CreateUIAnimation(node, type, duration, useCurrentFrom);
    // With `useCurrentFrom` the start value stays as it was until `ReadCurrent` replaces it in
    // `Play`.
    if (!useCurrentFrom) animation.fromValue = from;
    animation.toValue = to;
    return animation;
}

// The colour counterpart of `CreateAnimation`: it fills the colour pair, which `Apply` blends for
// this type instead of the numeric one.
UIAnimation& UIAnimation::CreateColorAnimation(Node& node, bool useCurrentFrom, engine::Color from, engine::Color to,
                                               float duration) {
    UIAnimation& animation = CreateUIAnimation(node, Type::Color, duration, useCurrentFrom);
    if (!useCurrentFrom) animation.fromColor = from;
    animation.toColor = to;
    return animation;
}

// Each fade takes half the duration, so 0.4 s gives 0.2 s out and 0.2 s in. A second call during
// the fade-out reconfigures the same tween and replaces its callback, so the first call's text is
// never shown.
void UIAnimation::SwapText(Text& text, std::string newText, float duration) {
    // Full opacity, whatever the text has now, so that a swap begun in the middle of a fade does
    // not take a faint colour as its goal.
    const engine::Color solid = text.GetColor().WithAlpha(1);
    UIAnimation& fadeOut = Color(text, solid, solid.WithAlpha(0), duration / 2);
    fadeOut.style = Style::EaseOut;
    // Runs once the text has reached alpha 0, so the change itself is not seen. The new text is
    // moved into the lambda because it is needed after this call has returned, while `text` is
    // held by reference and handed to `Guard` as well.
    fadeOut.OnAnimationFinished = Guard(text, [&text, newText = std::move(newText), solid, duration](Node&) {
        text.SetText(newText);
        UIAnimation& fadeIn = Color(text, solid.WithAlpha(0), solid, duration / 2);
        fadeIn.style = Style::EaseOut;
        fadeIn.Play();
    });
    fadeOut.Play();
}

UIAnimation* UIAnimation::GetAnimation(const Node& node, Type type) {
    for (UIAnimation* animation : node.GetAll<UIAnimation>()) {
        if (animation->type == type) return animation;
    }
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(const Node& node, std::string_view id) {
    // A separate list, so erasing from it only filters the result and leaves the node's tweens in
    // place. Without a match it ends up empty, and playing or stopping by that id does nothing.
    auto animations = node.GetAll<UIAnimation>();
    std::erase_if(animations, [id](const UIAnimation* animation) { return animation->id != id; });
    return animations;
}

void UIAnimation::PlayAllById(Node& node, std::string_view id) {
    // Each tween checks its own target, so one that cannot play logs an error and the rest still
    // start.
    for (UIAnimation* animation : GetAnimationsById(node, id)) animation->Play();
}

void UIAnimation::StopAllById(Node& node, std::string_view id) {
    for (UIAnimation* animation : GetAnimationsById(node, id)) animation->Stop();
}

void UIAnimation::DestroyAllAnimations(Node& node) {
    // Each tween is stopped before it is destroyed, which also cancels a pending delay. The finish
    // callbacks are not called, since only `Finish` does that.
    for (UIAnimation* animation : node.GetAll<UIAnimation>()) animation->DestroyAnimation();
}

}  // namespace Pellorin
