#pragma once

#include "engine/ui/MeshGraphic.h"

/// Water in a round bowl that fills its node. It sloshes for a moment when its level changes in view.
class LiquidFill final : public MeshGraphic {
public:
    /// From 0 to 1; anything more is full.
    void SetFillAmount(float amount);

private:
    void OnResized() override { Draw(); }
    void Draw();

    float fillAmount = 0;
    float shownLevel = 0;
    /// Of the waves, in radians.
    float phase = 0;
};
