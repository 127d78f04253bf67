#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Component.h"
#include "garden/records/FlowerBooster.h"

/// One booster: uses it, shows its stock or cool-down, and offers an ad when it is not ready.
class FlowerBoosterButton final : public Component {
public:
    struct View {
        BoosterType boosterType = BoosterType::Watering;
        Image* boosterIco = nullptr;
        /// Covers the share of the icon that the cool-down has left.
        Image* CDMask = nullptr;
        Text* CDTimeTxt = nullptr;
        Text* HasNum = nullptr;
        Node* FreeIco = nullptr;
        Node* adIcon = nullptr;
        ParticleEffect* particle = nullptr;
    };

    explicit FlowerBoosterButton(View view) : view(view) {}

    /// Binds the manager's booster of this button's type.
    void SetFlowerBooser();
    void FreshButton();
    void OnClickBooster();
    void PlayParticle();
    /// The effect has played, and the growth may show.
    void ParticleEnd();

private:
    void OnUpdate() override;
    void ShowCoolDown();
    void Report(std::string_view outcome) const;
    void RefillByAd(bool endsCoolDown);

    View view;
    FlowerBooster* flowerBooster = nullptr;
    /// The countdown runs.
    bool NeedUpdate = false;
};
