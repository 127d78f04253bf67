/*
 * Lets a pooled object fade in, fade out and go back to the pool it came from.
 */
#include "framework/pool/SpawnObject.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/pool/ObjectPool.h"
#include "framework/tween/UIAnimation.h"

namespace Pellorin {

Node* SpawnObject::ParentRectT() const {
    return GetNode().Parent();
}

void SpawnObject::Die() {
    ObjectPool::ReturnObjectToPool(GetNode());
}

void SpawnObject::FadeIn(float duration) {
    UIAnimation::Alpha(CG().SetAlpha(0), 1, duration).Play();
}

void SpawnObject::FadeOut(float duration) {
    UIAnimation& fade = UIAnimation::Alpha(CG(), 1, 0, duration);
    // The return function is static and takes a node, so it fits the callback directly and finds
    // the pool through the node's marker.
    fade.OnAnimationFinished = &ObjectPool::ReturnObjectToPool;
    fade.Play();
}

}  // namespace Pellorin
