/*
 * Plays WAV clips through OpenAL, opening the device at the first request and handing clips to a
 * silent player when that fails. Each path is loaded once into a buffer that its later voices
 * reuse. Voices enter themselves in a list owned by the audio object and leave it when destroyed,
 * and Update reads that list to decide whether the device runs or pauses.
 */
#include "platform/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include "platform/Descriptor.h"
#include "platform/Headless.h"
#include "platform/Log.h"
#include "platform/WavClip.h"

namespace platform {
namespace {

/// Long enough for the last sound to leave the speakers, and for a run of taps not to restart the device each time.
constexpr std::chrono::seconds SILENCE_BEFORE_PAUSE{2};

/// The sound drivers print their complaints straight to the terminal. While this lives, nobody hears them.
class MutedTerminal {
public:
    MutedTerminal() {
        // This descriptor closes when the constructor ends, but the copy that dup2 makes keeps
        // standard error on /dev/null.
        const Descriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        // Without a saved copy of the terminal there would be no way back, so in that case nothing
        // is redirected.
        if (terminal.IsOpen() && nowhere.IsOpen()) dup2(nowhere.Number(), STDERR_FILENO);
    }
    ~MutedTerminal() {
        if (terminal.IsOpen()) dup2(terminal.Number(), STDERR_FILENO);
    }

private:
    // Initialised before the constructor's body runs, so it still refers to the real standard
    // error. It closes only after the destructor's body has put that back.
    Descriptor terminal{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

/// When the device has no source left to give, the voice is one that has already ended.
class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(std::vector<const Voice*>& voices, ALuint buffer, Playback playback) : voices(voices) {
        // Done before the source is requested, so that a voice without a source is listed too and
        // the destructor can erase it in either case.
        voices.push_back(this);
        alGenSources(1, &source);
        if (!source) return;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, playback.loop);
        alSourcef(source, AL_PITCH, playback.pitch);
        SetVolume(playback.volume);
        alSourcePlay(source);
    }

    ~OpenAlVoice() override {
        if (source) alDeleteSources(1, &source);
        std::erase(voices, this);
    }

    bool IsPlaying() const override {
        // This starting value is what a voice without a source reports.
        ALint state = AL_STOPPED;
        if (source) alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    void SetVolume(float volume) override {
        if (source) alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    }

private:
    std::vector<const Voice*>& voices;
    ALuint source = 0;
};

class OpenAlAudio final : public Audio {
public:
    ~OpenAlAudio() override {
        if (!context) return;
        // OpenAL will not delete a buffer that a source still uses, and needs the context current
        // to delete any, so this comes after the voices are gone and before the context is let go.
        for (const auto& [path, buffer] : bufferByPath) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    std::unique_ptr<Voice> Play(const std::string& path, Playback playback) override {
        // The flag is set before the attempt, so a failed opening is not tried again for each
        // clip.
        if (!std::exchange(triedToOpen, true)) Open();
        if (!context) return silence.Play(path, playback);
        auto voice = std::make_unique<OpenAlVoice>(voices, BufferOf(path), playback);
        // Counts as sound heard just now, so the Update below wakes a device that had paused for
        // silence, unless the app is suspended.
        lastSoundTime = std::chrono::steady_clock::now();
        Update();
        return voice;
    }

    void Update() override {
        if (!context) return;
        const auto now = std::chrono::steady_clock::now();
        if (std::ranges::any_of(voices, &Voice::IsPlaying)) lastSoundTime = now;
        // With the last sound 1.9 seconds ago the device still runs, and at 2.1 seconds it pauses.
        // Suspension pauses it at once, whatever is playing.
        SetPaused(suspended || now - lastSoundTime > SILENCE_BEFORE_PAUSE);
    }

    void SetSuspended(bool value) override {
        suspended = value;
        Update();
    }

private:
    void Open() {
        {
            const MutedTerminal muted;
            device.reset(alcOpenDevice(nullptr));
            if (device) context.reset(alcCreateContext(device.get(), nullptr));
            if (context) alcMakeContextCurrent(context.get());
        }
        // Stands outside the block, so that standard error is restored before this is logged.
        if (!context) Log::Info("There is no sound device, so the game runs silently.");
    }

    ALuint BufferOf(const std::string& path) {
        if (const auto found = bufferByPath.find(path); found != bufferByPath.end()) return found->second;
        // Loaded before the map gets its entry. If loading throws, no zero buffer is left behind
        // to be found by the next request for this path.
        const WavClip clip = WavClip::Load(path);
        ALuint& buffer = bufferByPath[path];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                     static_cast<ALsizei>(clip.samples.size()), clip.sampleRate);
        return buffer;
    }

    void SetPaused(bool value) {
        // Only a change of state reaches the driver, so calling this each frame costs next to
        // nothing.
        if (std::exchange(paused, value) == value) return;
        paused ? alcDevicePauseSOFT(device.get()) : alcDeviceResumeSOFT(device.get());
    }

    // Declared before the context because members are destroyed in reverse order, and a device can
    // be closed only once its contexts are gone.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    std::map<std::string, ALuint> bufferByPath;
    std::vector<const Voice*> voices;
    std::chrono::steady_clock::time_point lastSoundTime;
    bool triedToOpen = false;
    bool suspended = false;
    bool paused = false;
    SystemClock clock;
    SilentAudio silence{clock};
};

}  // namespace

std::unique_ptr<Audio> OpenAudioDevice() {
    return std::make_unique<OpenAlAudio>();
}

}  // namespace platform
