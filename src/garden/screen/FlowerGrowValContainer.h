#pragma once

#include <cstdint>

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

class LiquidFill;

/// The growth pool's gauge, which the player taps to feed the flower.
class FlowerGrowValContainer final : public Component {
public:
    struct View {
        LiquidFill* content = nullptr;
        /// The countdown to the next point. Its parent shows only while the pool refills.
        Text* leftTimeTxt = nullptr;
        Text* grawValTxt = nullptr;
        ParticleEffect* particle = nullptr;
    };

    explicit FlowerGrowValContainer(View view) : view(view) {}

    /// Both the level and the figure.
    void ShowPool(int grow);
    void UpdateContainerContent(float amont);
    void UpdateGrawVal(int grow);
    /// Ignores a negative time.
    void ContainerUpdate(std::int64_t leftTime);
    /// Sends that many hearts a second towards the flower.
    void PlayParticleAnim(int growInc);
    void OnClickEvent();

private:
    View view;
};
