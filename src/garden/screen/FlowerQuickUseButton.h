#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "garden/records/FlowerBooster.h"

/// A shortcut to the day's free booster, for as long as the manager offers one.
class FlowerQuickUseButton final : public Component {
public:
    struct View {
        /// By `BoosterType`.
        std::vector<Sprite> boosterIconSprites;
        Image* boosterIconImg = nullptr;
        /// Outside the button, which hides as the effect starts.
        ParticleEffect* particle = nullptr;
    };

    explicit FlowerQuickUseButton(View view) : view(std::move(view)) {}

    void ShowButton(BoosterType type);
    void OnClickQuickButton();
    void PlayParticle();
    void ParticleEnd();

private:
    View view;
    BoosterType boosterType = BoosterType::Watering;
};
