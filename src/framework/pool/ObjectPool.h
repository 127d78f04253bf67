#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace Pellorin {

class ObjectPool;

/// Marks a node as a pool's instance.
class PoolObject final : public Component {
public:
    PoolObject(ObjectPool& pool, std::size_t index);
    bool IsInPool() const { return isInPool; }

private:
    friend class ObjectPool;

    Handle<ObjectPool> pool;
    std::size_t index;
    bool isInPool = false;
};

/// Hands out instances of one template and takes them back. The earliest made are reused first.
class ObjectPool final : public Tracked {
public:
    /// How a free instance is hidden: by deactivating it, or through its canvas group.
    enum class PoolBehaviour { Deactivate, HideGroup };

    ObjectPool(Template<Node> objectTemplate, int initialSize, Node& parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::Deactivate);

    /// An inactive node for free instances to wait under.
    static Node& CreatePoolContainer(Node& parent, std::string name = "pool_container");

    Node& GetObject() { return GetObject(*parent); }
    Node& GetObject(Node& newParent);
    /// The instance's component of type `T`, which the template must have.
    template <class T>
    T& GetObject() {
        return *GetObject().Get<T>();
    }
    template <class T>
    T& GetObject(Node& newParent) {
        return *GetObject(newParent).Get<T>();
    }

    static void ReturnObjectToPool(Node& object);
    void ReturnAllObjectsToPool();
    /// Forgets the instances, which stay in the scene.
    void DestroyAllObjects();

private:
    PoolObject& CreateObject();
    PoolObject& FindFree();
    void Return(PoolObject& marker);
    void SetShown(Node& object, bool shown) const;

    Template<Node> objectTemplate;
    std::vector<Handle<PoolObject>> poolObjects;
    Handle<Node> parent;
    PoolBehaviour poolBehaviour;
    /// No instance before this one is free.
    std::size_t firstFree = 0;
};

}  // namespace Pellorin
