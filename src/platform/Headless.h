#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"

// The machine without its devices, for tools and tests: each of these remembers what it was asked.
namespace platform {

/// Checks each clip and lets it "sound" for its length on the given clock.
class SilentAudio final : public Audio {
public:
    explicit SilentAudio(const Clock& clock) : clock(clock) {}
    std::unique_ptr<Voice> Play(const std::string& path, Playback playback) override;

    /// The names of the latest clips, without folder and extension, oldest first.
    std::vector<std::string> played;

private:
    double SecondsOf(const std::string& path);

    const Clock& clock;
    std::map<std::string, double> secondsByPath;
};

class RecordingDesktop final : public Desktop {
public:
    bool OpenUrl(const std::string& url) override;
    bool OpenFile(const std::string& path) override;
    bool CopyToClipboard(const std::string& text) override;

    std::vector<std::string> opened;
    std::string clipboard;
};

}  // namespace platform
