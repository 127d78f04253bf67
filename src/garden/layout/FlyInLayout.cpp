/*
 * Builds the spot where flying things land and burst into particles. `BuildBurstPoint` puts a
 * handler at the parent's centre and gives it `BuildBurst` as a template. `BuildHomeFlyInTarget`
 * does the same and then enters the spot in the view of `FlowerManager`, so that manager must
 * exist by then.
 */
#include "garden/layout/FlyInLayout.h"

#include "engine/widgets/ParticleEffect.h"
#include "garden/FlowerManager.h"
#include "garden/effects/ParticleTargetHandler.h"

namespace {

ParticleEffect& BuildBurst(Node& parent) {
    return parent.AddChild("burst").Add<ParticleEffect>(
        {.sprites = {"garden/particle/sparkle", "garden/particle/sparkle", "garden/particle/petal"},
         .count = 14,
         .lifetime = {0.5f, 0.9f},
         .speed = {300, 760},
         .gravity = 260,
         .drag = 3.2f,
         .spin = {-160, 160},
         .size = {34, 62},
         .endScale = 0.5f});
}

}  // namespace

ParticleTargetHandler& BuildBurstPoint(Node& parent) {
    // Taken out of the layout, the point does not shift the parent's other children.
    Node& point = parent.AddChild("burst_point").IgnoreLayout().Place(Anchor::Center, {}, {});
    return point.Add<ParticleTargetHandler>({.targetTemplate = BuildBurst});
}

void BuildHomeFlyInTarget(Node& parent) {
    ParticleTargetHandler& target = BuildBurstPoint(parent);
    FlowerManager::View& links = FlowerManager::Instance()->view;
    links.reciverAtHomeTransform = target.GetNode();
    links.HomeEnergySpread = target;
}
