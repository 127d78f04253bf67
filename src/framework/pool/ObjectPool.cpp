/*
 * Keeps instances of a template for reuse, each marked by a `PoolObject` that knows its pool and
 * its position in the pool's list. Taking one scans for a free instance from a remembered starting
 * point and makes a new one when none is left, so the pool grows on demand. New and returned
 * instances pass through the same `Return`, which hides them and moves that starting point back if
 * needed.
 */
#include "framework/pool/ObjectPool.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "platform/Log.h"

namespace Pellorin {

PoolObject::PoolObject(ObjectPool& pool, std::size_t index) : pool(pool), index(index) {}

ObjectPool::ObjectPool(Template<Node> objectTemplate, int initialSize, Node& parent, PoolBehaviour poolBehaviour)
    : objectTemplate(std::move(objectTemplate)), parent(parent), poolBehaviour(poolBehaviour) {
    for (int made = 0; made < initialSize; ++made) CreateObject();
}

Node& ObjectPool::CreatePoolContainer(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).SetActive(false);
}

Node& ObjectPool::GetObject(Node& newParent) {
    PoolObject& marker = FindFree();
    marker.isInPool = false;
    Node& object = marker.GetNode();
    object.SetParent(newParent);
    SetShown(object, true);
    return object;
}

void ObjectPool::ReturnObjectToPool(Node& object) {
    auto* marker = object.Get<PoolObject>();
    if (marker && marker->pool) return marker->pool->Return(*marker);
    Log::Warning("[ObjectPool] ReturnToPool: The gameObject {} does not belong to any pool.", object.Name());
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (const auto& marker : poolObjects) {
        if (marker) Return(*marker);
    }
}

void ObjectPool::DestroyAllObjects() {
    for (const auto& marker : std::exchange(poolObjects, {})) {
        if (marker) marker->Destroy();
    }
    firstFree = 0;
}

PoolObject& ObjectPool::CreateObject() {
    auto& marker = Instantiate(objectTemplate, *parent).Add<PoolObject>(*this, poolObjects.size());
    poolObjects.emplace_back(marker);
    Return(marker);
    return marker;
}

PoolObject& ObjectPool::FindFree() {
    for (; firstFree < poolObjects.size(); ++firstFree) {
        PoolObject* marker = poolObjects[firstFree].Get();
        // A slot whose node is gone or being destroyed is passed over, not removed, so the indices
        // stored in the other markers stay valid.
        if (marker && marker->isInPool && !marker->GetNode().IsDestroyed()) return *marker;
    }
    return CreateObject();
}

void ObjectPool::Return(PoolObject& marker) {
    SetShown(marker.GetNode(), false);
    if (parent) marker.GetNode().SetParent(*parent);
    marker.isInPool = true;
    // With `firstFree` at 4, returning slot 2 lowers it to 2, so the next search begins there;
    // returning slot 6 leaves it at 4.
    firstFree = std::min(firstFree, marker.index);
}

void ObjectPool::SetShown(Node& object, bool shown) const {
    if (poolBehaviour == PoolBehaviour::Deactivate) {
        object.SetActive(shown);
    } else {
        object.Group().SetVisible(shown);
    }
}

}  // namespace Pellorin
