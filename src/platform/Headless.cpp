/*
 * Stands in for sound and desktop by recording requests. `Play` measures a clip through
 * `SecondsOf` and returns a `SilentVoice` that ends by the clock alone, so the clock must outlive
 * both the audio and its voices.
 */
#include "platform/Headless.h"

#include <filesystem>
#include <limits>

#include "platform/WavClip.h"

namespace platform {
namespace {

constexpr std::size_t CLIPS_REMEMBERED = 256;

class SilentVoice final : public Voice {
public:
    SilentVoice(const Clock& clock, double seconds) : clock(clock), endTime(clock.UnixSeconds() + seconds) {}

    bool IsPlaying() const override { return clock.UnixSeconds() < endTime; }
    void SetVolume(float) override {}

private:
    const Clock& clock;
    double endTime;
};

}  // namespace

std::unique_ptr<Voice> SilentAudio::Play(const std::string& path, Playback playback) {
    // A higher pitch shortens the clip: 3 seconds at pitch 2 last 1.5. The length is looked up for
    // loops too, so their file is loaded as well.
    const double seconds = SecondsOf(path) / playback.pitch;
    // At 256 names the oldest goes before the new one is added.
    if (played.size() >= CLIPS_REMEMBERED) played.erase(played.begin());
    played.push_back(std::filesystem::path(path).stem());
    return std::make_unique<SilentVoice>(clock, playback.loop ? std::numeric_limits<double>::infinity() : seconds);
}

double SilentAudio::SecondsOf(const std::string& path) {
    // Each path is loaded once; later plays reuse the length.
    if (!secondsByPath.contains(path)) secondsByPath.emplace(path, WavClip::Load(path).Seconds());
    return secondsByPath.at(path);
}

bool RecordingDesktop::OpenUrl(const std::string& url) {
    // A refused address is not recorded.
    if (!IsWebAddress(url)) return false;
    opened.push_back(url);
    return true;
}

bool RecordingDesktop::OpenFile(const std::string& path) {
    opened.push_back(path);
    return true;
}

bool RecordingDesktop::CopyToClipboard(const std::string& text) {
    clipboard = text;
    return true;
}

}  // namespace platform
