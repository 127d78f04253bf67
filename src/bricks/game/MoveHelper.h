#pragma once

#include "engine/Fwd.h"
#include "engine/Geometry.h"
#include "engine/scene/Handle.h"

namespace Pellorin::Bricks {

/// Small timed moves on game time. The routines belong to the behaviour or node that they move, and end with it.
struct MoveHelper {
    /// The fixed length of the moves below.
    static constexpr float MOVE_SECONDS = 0.1f;

    /// Calls `onComplete`, when given, after `delay` seconds of game time.
    static void DelayedCall(Component& behaviour, float delay, Action onComplete);
    static void DoLocalMove(Node& node, Vec2 position);
    /// Reports the interpolated value every frame.
    static void DoLerp(const Tracked& owner, Vec2 start, Vec2 target, std::function<void(Vec2)> onUpdate);
    static void DoLocalScale(Node& node, Vec2 scale);
    static void DoRotation(Node& node, float targetRotation, Action onComplete);
};

}  // namespace Pellorin::Bricks
