/*
 * Starts short linear tweens and a delayed callback for the given node or component, and returns
 * at once while the engine runs them.
 */
#include "bricks/game/MoveHelper.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Pellorin::Bricks {

void MoveHelper::DelayedCall(Component& behaviour, float delay, Action onComplete) {
    behaviour.Invoke(delay, [onComplete = std::move(onComplete)] {
        // An empty action still waits out the delay, and then nothing is called.
        if (onComplete) onComplete();
    });
}

void MoveHelper::DoLocalMove(Node& node, Vec2 position) {
    Tween::Move(node, position, MOVE_SECONDS).SetEase(Ease::Linear);
}

void MoveHelper::DoLerp(const Tracked& owner, Vec2 start, Vec2 target, std::function<void(Vec2)> onUpdate) {
    // Copies are captured because the tween goes on after this method returns; `onUpdate` is
    // called unchecked, so it must not be empty.
    Tween::Value(owner, 0, 1, MOVE_SECONDS, [=](float share) {
        onUpdate(Lerp(start, target, share));
    }).SetEase(Ease::Linear);
}

void MoveHelper::DoLocalScale(Node& node, Vec2 scale) {
    Tween::Scale(node, scale, MOVE_SECONDS).SetEase(Ease::Linear);
}

void MoveHelper::DoRotation(Node& node, float targetRotation, Action onComplete) {
    Tween::Rotate(node, targetRotation, MOVE_SECONDS).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
}

}  // namespace Pellorin::Bricks
