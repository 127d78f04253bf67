#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Pellorin {

/// Plays a sound when its node's button is tapped.
class ButtonSound final : public Component {
public:
    explicit ButtonSound(std::string soundId) : soundId(std::move(soundId)) {}

    void PlaySound();

private:
    void OnCreate() override;

    std::string soundId;
};

}  // namespace Pellorin
