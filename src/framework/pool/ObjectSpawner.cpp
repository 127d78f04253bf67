/*
 * Counts down with the frame time and takes an object from its own pool each time the countdown
 * runs out.
 */
#include "framework/pool/ObjectSpawner.h"

#include "engine/Engine.h"

namespace Pellorin {

void ObjectSpawner::OnFirstFrame() {
    const auto build = [this](Node& parent) -> Node& { return spawnObjectTemplate(parent).GetNode(); };
    spawnObjectPool.emplace(build, 0, GetNode(), ObjectPool::PoolBehaviour::HideGroup);
}

void ObjectSpawner::OnUpdate() {
    Engine::Current().KeepAwake();
    timer -= Time::Delta();
    // The timer starts at 0, so the first update already spawns.
    if (timer > 0) return;
    SpawnObject();
    timer = spawnRate;
}

void ObjectSpawner::SpawnObject() {
    spawnObjectPool->GetObject<Pellorin::SpawnObject>().Spawned();
}

}  // namespace Pellorin
