// The flight of a collected picture to the place where it is kept.
#include "engine/tween/Tween.h"
#include "framework/screen/ScreenManager.h"
#include "garden/FlowerManager.h"
#include "garden/effects/ParticleTargetHandler.h"

namespace {

constexpr float SWELL_SCALE = 1.2f;
constexpr float SWELL_SECONDS = 0.15f;
constexpr float LANDING_SCALE = 0.45f;
constexpr float FLIGHT_SECONDS = 0.75f;

bool IsAtHome() {
    const auto& screens = *Pellorin::ScreenManager::Instance();
    return screens.CurrentScreenId() == screens.HomeScreenId();
}

}  // namespace

void FlowerManager::PlayFragmentsAnim(Node& go, Vec2 position) {
    if (IsAtHome()) return PlayAnimAtHome(go, position);
    FlyIn(go, position, view.seedReciverTransform, view.seedEnergySpread);
}

void FlowerManager::PlayGrowAnim(Node& go, Vec2 position) {
    if (IsAtHome()) return PlayAnimAtHome(go, position);
    FlyIn(go, position, view.growReciverTransform, view.growEnergySpread);
}

void FlowerManager::PlayAnimAtHome(Node& go, Vec2 position) {
    FlyIn(go, position, view.reciverAtHomeTransform, view.HomeEnergySpread);
}

void FlowerManager::PerParticleEnd(ParticleTargetHandler& targetTemplate) {
    targetTemplate.PerParticleEnd();
}

// Takes charge of `go`: it is destroyed on landing, or at once when there is no target to fly to.
void FlowerManager::FlyIn(Node& go, Vec2 position, Handle<Node> target, Handle<ParticleTargetHandler> spread) {
    if (!target) return go.Destroy();
    // Read before the node changes parent and handed to Place, so that the picture keeps its size
    // outside its old layout.
    const Vec2 size = go.Size();
    go.SetParent(*target->Parent());
    // The position is set after the change of parent, which could otherwise shift the picture on
    // the canvas.
    go.IgnoreLayout().Place(Anchor::Center, {}, size).SetCanvasPosition(position);

    const auto land = [this, &go, spread] {
        // Checked on landing, not at the start, as the handler may have gone during the 0.15 +
        // 0.75 = 0.9 seconds of the flight.
        if (spread) PerParticleEnd(*spread);
        CallStateChange();
        go.Destroy();
    };
    Tween::Scale(go, SWELL_SCALE, SWELL_SECONDS);
    Tween::Scale(go, LANDING_SCALE, FLIGHT_SECONDS).SetDelay(SWELL_SECONDS).SetEase(Ease::InBack);
    // Shrinking and moving share one delay and one length, so they end together; `land` hangs on
    // the move alone and so runs once.
    Tween::MoveOnCanvas(go, target->CanvasPosition(), FLIGHT_SECONDS)
        .SetDelay(SWELL_SECONDS)
        .SetEase(Ease::InBack)
        .OnComplete(Guard(*this, land));
}
