#pragma once

#include <array>
#include <vector>

namespace platform {
struct WavClip;
}

namespace sounds {

/// What a recording measures, with every level in decibels of full scale.
struct Levels {
    double seconds = 0;
    double peakDecibels = 0;
    /// Over the whole recording.
    double rmsDecibels = 0;
    /// The loudest 50 ms: how loud a short sound seems.
    double loudestDecibels = 0;
    /// The mean sample, as a share of full scale.
    double dcOffset = 0;
    /// The centre of gravity of the spectrum, in hertz: the higher, the brighter and harsher.
    double centroidHertz = 0;
    /// The share of the energy above 4 kHz.
    double highShare = 0;
    /// The share of the tonal energy that falls on the notes of C major.
    double inKeyShare = 0;
};

/// How a change of loudness or brightness from one 250 ms to the next compares.
struct Change {
    /// From the last 250 ms of a loop to its first.
    double atLoopPoint = 0;
    /// The largest, in either direction, between any two neighbours inside the recording.
    double largestInside = 0;
};

/// How well the end of a recording runs on into its beginning: a seamless loop changes no more where it joins than
/// it does inside.
struct Seam {
    /// The step from the last sample to the first, against the largest step nearby.
    double jumpRatio = 0;
    /// In decibels.
    Change loudness;
    /// As the ratio of the spectrum's centres, the larger over the smaller.
    Change brightness;
};

/// The samples of the first channel, from -1 to 1.
std::vector<double> Samples(const platform::WavClip& clip);

Levels Measure(const std::vector<double>& samples, int sampleRate);
Seam MeasureSeam(const std::vector<double>& samples, int sampleRate);

}  // namespace sounds
