#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace platform {
class Voice;
}

namespace Pellorin::Bricks {

/// Plays one sound of the bricks game at a pitch drawn between two bounds, through the game's own mixer.
class PlaySfx final : public Component {
public:
    struct View {
        /// The name of a clip of assets/sounds, without its extension.
        std::string clip;
        float minPitch = 1;
        float maxPitch = 1;
        bool playOnAwake = true;
    };

    explicit PlaySfx(View view);
    ~PlaySfx() override;

    void Play();
    /// Plays at a pitch of its caller's, and draws no random number.
    void PlayAt(float pitch);
    /// The pitch of the last play.
    float LastPitch() const { return lastPitch; }

private:
    void OnEnable() override;

    View view;
    std::unique_ptr<platform::Voice> voice;
    float lastPitch = 1;
};

}  // namespace Pellorin::Bricks
