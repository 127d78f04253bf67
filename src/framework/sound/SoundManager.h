#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/save/SaveableManager.h"

namespace Pellorin {

class AudioSource;

/// Plays the sounds of config/sounds.json by id, and keeps the player's two switches.
class SoundManager final : public SaveableManager<SoundManager> {
public:
    enum class SoundType { SoundEffect, Music };

    struct SoundInfo {
        std::string id;
        /// The path of the WAV file.
        std::string audioClip;
        SoundType type = SoundType::SoundEffect;
        /// Loops from the first frame, and whenever its type is switched on.
        bool playAndLoopOnStart = false;
        float clipVolume = 1;
    };

    SoundManager();

    /// Every call sounds anew, unless the sound's type is switched off.
    void Play(std::string_view id, bool loop = false, float playDelay = 0);
    void Stop(std::string_view id);
    void Stop(SoundType type);

    void SetSoundTypeOnOff(SoundType type, bool isOn);
    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn; }

    std::string SaveId() const override { return "sound_manager"; }
    Json Save() override;

private:
    struct PlayingSound {
        const SoundInfo* soundInfo;
        Handle<AudioSource> audioSource;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    bool& SwitchOf(SoundType type) { return type == SoundType::Music ? isMusicOn : isSoundEffectsOn; }
    void StopWhere(const std::function<bool(const PlayingSound&)>& matches);

    const std::vector<SoundInfo> soundInfos;
    std::vector<PlayingSound> playingSounds;
    bool isMusicOn = false;
    bool isSoundEffectsOn = true;
};

}  // namespace Pellorin
