#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace Pellorin {

/// The base of popups, screens, list items and the framework's widgets.
class UIElementBase : public Component {
public:
    Node& RectT() const { return GetNode(); }
    /// The node's canvas group, added on first use.
    CanvasGroup& CG() const;

    // Each effect replaces its own last run.
    void Shake(float origX, float shakeAnimDuration, float shakeForce, int shakeAmount);
    void Pulse(Vec2 origScale, float pulseForce, float pulseAnimDuration, int pulseAmount);
    void Twist(float twistForce, float twistAnimDuration, int twistAmount);
    void StopRoutine(RoutineHandle routine) { routine.Stop(); }

private:
    Routine Shaking(float origX, float duration, float force, int amount);
    Routine Pulsing(Vec2 origScale, float force, float duration, int amount);
    Routine Twisting(float force, float duration, int amount);

    RoutineHandle shakeRoutine;
    RoutineHandle pulseRoutine;
    RoutineHandle twistRoutine;
};

class UIAnimationBehaviour : public UIElementBase {
public:
    void Shake() {}
};

}  // namespace Pellorin
