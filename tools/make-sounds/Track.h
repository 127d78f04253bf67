#pragma once

#include <string>
#include <vector>

#include "Instruments.h"

namespace sounds {

struct Note {
    const Instrument& instrument;
    int pitch;
    /// Seconds. The instrument's release follows the length.
    double start;
    double length;
    double level = 1;
};

/// A mono recording that notes are played into.
class Track {
public:
    explicit Track(int sampleRate) : sampleRate(sampleRate) {}

    void Play(const Note& note);
    /// Mixes in the echoes of a soft room, which die away over `seconds` and lengthen the track by as much.
    void AddRoom(double amount, double seconds);
    /// Folds whatever rings on past `seconds` onto the beginning, so that the track repeats without a seam.
    void CloseLoop(double seconds);
    /// Drops the inaudible end, and fades what is left to nothing.
    void TrimEnd();
    void ScalePeakTo(double decibels);
    /// Sets the level of the loudest 50 ms, but never lets the peak rise above -3 dB of full scale.
    void ScaleLoudnessTo(double decibels);
    /// The bytes of a 16-bit WAV file.
    std::string ToWav() const;

private:
    std::size_t SamplesIn(double seconds) const;
    double Peak() const;

    int sampleRate;
    std::vector<double> samples;
};

}  // namespace sounds
