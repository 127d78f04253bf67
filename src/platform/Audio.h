#pragma once

#include <memory>
#include <string>

namespace platform {

struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// One sounding clip. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays a WAV file. A missing or malformed file throws `FatalError`. The voice must not outlive this object.
    virtual std::unique_ptr<Voice> Play(const std::string& path, Playback playback) = 0;
    /// Once a frame: pauses the device while nothing sounds.
    virtual void Update() {}
    /// Holds all sound while the app is in the background.
    virtual void SetSuspended(bool /*suspended*/) {}
};

/// The sound device, opened when it is first needed. Without one, clips play silently.
std::unique_ptr<Audio> OpenAudioDevice();

}  // namespace platform
