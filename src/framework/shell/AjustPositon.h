#pragma once

#include "engine/scene/Component.h"

/// Moves its node up or down by a fixed amount at its first frame.
class AjustPositon final : public Component {
public:
    /// A `position` of 0 moves the node down, any other moves it up.
    AjustPositon(int position, float offsetYAndroid) : position(position), offsetYAndroid(offsetYAndroid) {}

    /// The signed offset that was last applied in this run, in any scene.
    static float AjustOffsetY();
    void AjustPositonOffsetY() {}

private:
    void OnFirstFrame() override;

    int position;
    float offsetYAndroid;
};
