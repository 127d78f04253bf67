#pragma once

#include "framework/UIElementBase.h"

namespace Pellorin {

/// What an `ObjectSpawner` puts out.
class SpawnObject : public UIElementBase {
public:
    Node* ParentRectT() const;
    virtual void Spawned() {}
    /// Returns to the pool.
    void Die();
    void FadeIn(float duration);
    /// Dies when it has faded.
    void FadeOut(float duration);
};

}  // namespace Pellorin
