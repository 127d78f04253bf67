#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Pellorin {

/// Moves one property of its node: `UIAnimation::Alpha(group, 0, 1, 0.3f).Play()`.
///
/// A node has at most one live tween of a type: a factory reconfigures the one that is there, which keeps its style,
/// delay and callback. Unlike a `Tween`, it stands still while its node is inactive.
class UIAnimation final : public Component {
public:
    enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
    enum class LoopType { None, Repeat, Reverse };
    enum class Style { Linear, EaseIn, EaseOut, Custom };

    // Each returns a tween that is not playing yet, and that is destroyed when it ends.
    static UIAnimation& PositionX(Node& rect, float to, float duration);
    static UIAnimation& PositionX(Node& rect, float from, float to, float duration);
    static UIAnimation& PositionY(Node& rect, float to, float duration);
    static UIAnimation& PositionY(Node& rect, float from, float to, float duration);
    static UIAnimation& ScaleX(Node& rect, float to, float duration);
    static UIAnimation& ScaleX(Node& rect, float from, float to, float duration);
    static UIAnimation& ScaleY(Node& rect, float to, float duration);
    static UIAnimation& ScaleY(Node& rect, float from, float to, float duration);
    static UIAnimation& RotationZ(Node& rect, float to, float duration);
    static UIAnimation& RotationZ(Node& rect, float from, float to, float duration);
    static UIAnimation& Width(Node& rect, float to, float duration);
    static UIAnimation& Width(Node& rect, float from, float to, float duration);
    static UIAnimation& Height(Node& rect, float to, float duration);
    static UIAnimation& Height(Node& rect, float from, float to, float duration);
    static UIAnimation& Alpha(CanvasGroup& group, float to, float duration);
    static UIAnimation& Alpha(CanvasGroup& group, float from, float to, float duration);
    static UIAnimation& Color(Graphic& graphic, engine::Color to, float duration);
    static UIAnimation& Color(Graphic& graphic, engine::Color from, engine::Color to, float duration);

    static UIAnimation& GetUIAnimation(Node& node, Type type);
    static UIAnimation& CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom);
    static UIAnimation& CreateAnimation(Type type, Node& node, bool useCurrentFrom, float from, float to,
                                        float duration);
    static UIAnimation& CreateColorAnimation(Node& node, bool useCurrentFrom, engine::Color from, engine::Color to,
                                             float duration);
    /// Fades the text out, changes it, and fades it in again.
    static void SwapText(Text& text, std::string newText, float duration);

    static UIAnimation* GetAnimation(const Node& node, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(const Node& node, std::string_view id);
    static void PlayAllById(Node& node, std::string_view id);
    static void StopAllById(Node& node, std::string_view id);
    static void DestroyAllAnimations(Node& node);

    /// It first advances in the next frame, since this one may have begun with a long sleep.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    void DestroyAnimation();

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    /// `Play` applies the start value at once.
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    Curve animationCurve;
    float fromValue = 0;
    float toValue = 0;
    engine::Color fromColor;
    engine::Color toColor;
    /// Never called by a tween that loops.
    std::function<void(Node&)> OnAnimationFinished;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    bool CheckTarget() const;
    void Begin();
    Routine BeginAfterDelay();
    void Finish();
    void ReadCurrent();
    float ShareAt(float time) const;
    void Apply(float time);

    float elapsedTime = 0;
    long begunFrame = 0;
    RoutineHandle delay;
    bool isPlaying = false;
    bool destroyOnFinish = false;
};

}  // namespace Pellorin
