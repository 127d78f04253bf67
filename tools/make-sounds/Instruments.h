#pragma once

#include <vector>

namespace sounds {

/// Pitches as MIDI numbers. Every sound is in C major, so that any two that overlap agree.
// clang-format off
enum Pitch {
    F2 = 41, G2 = 43, A2 = 45, B2 = 47,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96
};
// clang-format on

struct Overtone {
    /// Its frequency, as a multiple of the note's.
    double ratio;
    double level;
    /// How many times faster than the note it dies away.
    double damping;
};

/// A sum of sine waves that swells, dies away, and fades out once the note is let go. Times are in seconds.
struct Instrument {
    std::vector<Overtone> overtones;
    double attack;
    /// The time in which the level falls to 1/e.
    double decay;
    double release;
    /// The note starts this many semitones away and slides to its pitch.
    double bend = 0;
};

inline const Instrument WOOD_TICK{{{1, 1, 1}, {2.76, 0.25, 2.5}}, 0.002, 0.014, 0.03};
inline const Instrument MARIMBA{{{1, 1, 1}, {4, 0.16, 4}, {10, 0.02, 9}}, 0.003, 0.09, 0.12};
inline const Instrument BELL{{{1, 1, 1}, {2, 0.28, 1.8}, {3, 0.08, 3}, {4.2, 0.03, 5}}, 0.004, 0.26, 0.3};
inline const Instrument DROPLET{{{1, 1, 1}, {2, 0.08, 2}}, 0.005, 0.06, 0.08, -5};
inline const Instrument SWEEP{{{1, 1, 1}, {2, 0.12, 2}}, 0.012, 0.05, 0.07, 9};
/// Rich in overtones, because a small speaker cannot play its lowest one.
inline const Instrument THUD{{{1, 1, 1}, {2, 0.5, 1.4}, {3, 0.22, 2}, {4, 0.08, 3}}, 0.004, 0.07, 0.08, 2};
inline const Instrument KEYS{{{1, 1, 1}, {2, 0.3, 1.7}, {3, 0.1, 2.6}, {4, 0.04, 4}, {5, 0.012, 6}}, 0.008, 1.2, 0.45};
inline const Instrument HARP{{{1, 1, 1}, {2, 0.35, 2}, {3, 0.12, 3.2}, {4, 0.03, 5}}, 0.007, 0.7, 0.6};
inline const Instrument BASS{{{1, 1, 1}, {2, 0.4, 1.3}, {3, 0.12, 2}}, 0.025, 2.0, 0.35};
/// The slightly mistuned pairs beat slowly, which keeps a held chord alive.
inline const Instrument PAD{{{1, 1, 1}, {1.003, 0.4, 1}, {2, 0.16, 1}, {1.996, 0.1, 1}, {3, 0.04, 1}}, 1.1, 12, 1.1};

}  // namespace sounds
