#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/Audio.h"

namespace Pellorin {

/// One clip, which sounds for no longer than its node lives.
class AudioSource final : public Component {
public:
    AudioSource(std::string clipPath, platform::Playback playback)
        : clipPath(std::move(clipPath)), playback(playback) {}

    void Play(float delay = 0);
    void Stop();
    /// It has played to its end. A clip that loops, or still waits for its delay, has not.
    bool HasFinished() const { return voice && !playback.loop && !voice->IsPlaying(); }

private:
    std::string clipPath;
    platform::Playback playback;
    std::unique_ptr<platform::Voice> voice;
};

}  // namespace Pellorin
