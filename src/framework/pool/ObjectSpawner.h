#pragma once

#include <optional>

#include "framework/pool/ObjectPool.h"
#include "framework/pool/SpawnObject.h"

namespace Pellorin {

/// Puts out a pooled object every `spawnRate` seconds, from its first frame on.
class ObjectSpawner : public UIElementBase {
public:
    ObjectSpawner(Template<Pellorin::SpawnObject> spawnObjectTemplate, float spawnRate)
        : spawnObjectTemplate(std::move(spawnObjectTemplate)), spawnRate(spawnRate) {}

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    virtual void SpawnObject();

private:
    Template<Pellorin::SpawnObject> spawnObjectTemplate;
    float spawnRate;
    std::optional<ObjectPool> spawnObjectPool;
    float timer = 0;
};

}  // namespace Pellorin
