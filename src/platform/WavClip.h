#pragma once

#include <string>

namespace platform {

/// The sound in a WAV file of 16-bit samples.
struct WavClip {
    int channels = 1;
    int sampleRate = 1;
    /// Signed 16-bit samples, low byte first, with the channels interleaved.
    std::string samples;

    /// Throws `FatalError` naming a file that is missing or malformed.
    static WavClip Load(const std::string& path);

    double Seconds() const;
};

}  // namespace platform
