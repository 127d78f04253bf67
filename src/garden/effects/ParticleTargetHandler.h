#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Greets whatever arrives at its node with a burst and a chime.
class ParticleTargetHandler final : public Component {
public:
    struct View {
        Template<ParticleEffect> targetTemplate;
    };

    explicit ParticleTargetHandler(View view) : view(std::move(view)) {}

    void PerParticleEnd();

private:
    View view;
};
