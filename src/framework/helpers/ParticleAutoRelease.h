#pragma once

#include "engine/scene/Node.h"

/// Destroys its node some seconds after its first frame.
class ParticleAutoRelease final : public Component {
public:
    explicit ParticleAutoRelease(float seconds = 2) : Sec(seconds) {}

    void Release() { GetNode().Destroy(); }

    float Sec;

private:
    void OnFirstFrame() override {
        Invoke(Sec, [this] { Release(); });
    }
};
