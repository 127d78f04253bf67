/*
 * Plays a sound for each arrival and, if the node is active in the scene, a burst.
 */
#include "garden/effects/ParticleTargetHandler.h"

#include "engine/scene/Node.h"
#include "engine/widgets/ParticleEffect.h"
#include "framework/sound/SoundManager.h"

void ParticleTargetHandler::PerParticleEnd() {
    Pellorin::SoundManager::Instance()->Play("heart_fly");
    if (!GetNode().ActiveInHierarchy()) return;

    ParticleEffect& burst = Instantiate(view.targetTemplate, GetNode());
    // Each arrival makes its own burst, which has to remove itself when finished.
    burst.onFinished.Subscribe(burst.GetNode(), &Node::Destroy);
    burst.Play();
}
