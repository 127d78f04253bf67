/*
 * Runs three tween effects as routines. Each public call stops the handle of its own kind, then
 * starts and stores a new routine, so a shake, a pulse and a twist can overlap. The routines start
 * a tween, wait as long as it lasts and go on to the next step.
 */
#include "framework/UIElementBase.h"

#include "engine/scene/Node.h"
#include "framework/tween/UIAnimation.h"

namespace Pellorin {

CanvasGroup& UIElementBase::CG() const {
    return GetNode().Group();
}

void UIElementBase::Shake(float origX, float shakeAnimDuration, float shakeForce, int shakeAmount) {
    shakeRoutine.Stop();
    shakeRoutine = StartRoutine(Shaking(origX, shakeAnimDuration, shakeForce, shakeAmount));
}

void UIElementBase::Pulse(Vec2 origScale, float pulseForce, float pulseAnimDuration, int pulseAmount) {
    pulseRoutine.Stop();
    pulseRoutine = StartRoutine(Pulsing(origScale, pulseForce, pulseAnimDuration, pulseAmount));
}

void UIElementBase::Twist(float twistForce, float twistAnimDuration, int twistAmount) {
    twistRoutine.Stop();
    twistRoutine = StartRoutine(Twisting(twistForce, twistAnimDuration, twistAmount));
}

// With origX 100, force 10 and amount 3 the targets are 90, 110 and 90; the tween after the loop
// then leads back to 100 and is not awaited.
Routine UIElementBase::Shaking(float origX, float duration, float force, int amount) {
    for (int move = 0; move < amount; ++move) {
        UIAnimation::PositionX(RectT(), origX + (move % 2 == 0 ? -force : force), duration).Play();
        co_await Seconds(duration);
    }
    UIAnimation::PositionX(RectT(), origX, duration).Play();
}

Routine UIElementBase::Pulsing(Vec2 origScale, float force, float duration, int amount) {
    // A pulse is two halves, out and back, so the last half always heads for origScale.
    for (int half = 0; half < amount * 2; ++half) {
        const Vec2 scale = half % 2 == 0 ? origScale * force : origScale;
        UIAnimation::ScaleX(RectT(), scale.x, duration / 2).Play();
        UIAnimation::ScaleY(RectT(), scale.y, duration / 2).Play();
        co_await Seconds(duration / 2);
    }
}

Routine UIElementBase::Twisting(float force, float duration, int amount) {
    for (int swing = 0; swing < amount; ++swing) {
        UIAnimation::RotationZ(RectT(), swing % 2 == 0 ? force : -force, duration).Play();
        co_await Seconds(duration);
    }
}

}  // namespace Pellorin
