/*
 * Reads the sound table at construction, then gives each accepted Play a child node with its own
 * AudioSource and lists the pair in playingSounds. Each update removes the entries whose source is
 * gone or has played out, and both Stop methods go through the same StopWhere. The two switches
 * decide whether Play does anything, so InitSave runs at creation, before the first frame starts
 * the looping sounds.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>

#include "framework/sound/AudioSource.h"
#include "platform/Config.h"
#include "platform/Platform.h"

namespace Pellorin {
namespace {

SoundManager::SoundInfo ReadSound(const Config& entry) {
    const std::string id = entry["id"].String();
    const float volume = entry["clipVolume"].Float();
    if (volume < 0 || volume > 1) entry["clipVolume"].Fail("must be from 0 to 1");
    // The place of the matching word in OneOf's list becomes the enum value, so that list must
    // keep the order of SoundType.
    return {
        .id = id,
        .audioClip = Machine().AssetPath("sounds/" + id + ".wav"),
        .type = static_cast<SoundManager::SoundType>(entry["type"].OneOf({"SoundEffect", "Music"})),
        .playAndLoopOnStart = entry.Has("playAndLoopOnStart") && entry["playAndLoopOnStart"].Bool(),
        .clipVolume = volume,
    };
}

std::vector<SoundManager::SoundInfo> ReadSounds() {
    std::vector<SoundManager::SoundInfo> sounds;
    for (const Config& entry : Config::Load("sounds")["sounds"].Items()) sounds.push_back(ReadSound(entry));
    return sounds;
}

}  // namespace

SoundManager::SoundManager() : soundInfos(ReadSounds()) {}

void SoundManager::OnCreate() {
    SaveableManager::OnCreate();
    InitSave();
}

void SoundManager::OnFirstFrame() {
    for (const SoundInfo& sound : soundInfos) {
        if (sound.playAndLoopOnStart) Play(sound.id, true);
    }
}

void SoundManager::OnUpdate() {
    StopWhere([](const PlayingSound& sound) { return !sound.audioSource || sound.audioSource->HasFinished(); });
}

void SoundManager::Play(std::string_view id, bool loop, float playDelay) {
    const auto sound = std::ranges::find(soundInfos, id, &SoundInfo::id);
    if (sound == soundInfos.end()) return Log::Error("[SoundManager] There is no Sound Info with the given id: {}", id);
    // Tested when Play is called, not when a delayed clip starts; switching the type off still
    // reaches a waiting clip, since it is already listed.
    if (!SwitchOf(sound->type)) return;

    const platform::Playback playback{.volume = sound->clipVolume, .loop = loop};
    auto& source = GetNode().AddChild("sound_" + sound->id).Add<AudioSource>(sound->audioClip, playback);
    source.Play(playDelay);
    // The entry can point into soundInfos because that vector is const and so never reallocates.
    playingSounds.push_back({&*sound, source});
}

void SoundManager::Stop(std::string_view id) {
    StopWhere([id](const PlayingSound& sound) { return sound.soundInfo->id == id; });
}

void SoundManager::Stop(SoundType type) {
    StopWhere([type](const PlayingSound& sound) { return sound.soundInfo->type == type; });
}

// An entry whose source is already gone is just erased; otherwise the child node goes too, or
// silent nodes would pile up.
void SoundManager::StopWhere(const std::function<bool(const PlayingSound&)>& matches) {
    std::erase_if(playingSounds, [&](const PlayingSound& sound) {
        if (!matches(sound)) return false;
        if (sound.audioSource) {
            sound.audioSource->Stop();
            sound.audioSource->GetNode().Destroy();
        }
        return true;
    });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
    // The new value is stored first because Play reads it. An unchanged switch ends here, or its
    // loops would start a second time.
    if (std::exchange(SwitchOf(type), isOn) == isOn) return;
    if (!isOn) return Stop(type);
    for (const SoundInfo& sound : soundInfos) {
        if (sound.type == type && sound.playAndLoopOnStart) Play(sound.id, true);
    }
}

Json SoundManager::Save() {
    return Json::Object({{"is_music_on", isMusicOn}, {"is_sound_effects_on", isSoundEffectsOn}});
}

void SoundManager::LoadSaveData(bool exists, const Json& saveData) {
    isMusicOn = saveData["is_music_on"].AsBool();
    isSoundEffectsOn = !exists || saveData["is_sound_effects_on"].AsBool();
}

}  // namespace Pellorin
