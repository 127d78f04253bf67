#include "Music.h"

#include <array>

#include "platform/Random.h"

namespace sounds {
namespace {

/// No overtone of these soft instruments rises above 5 kHz, so this rate, which carries up to 8 kHz, loses nothing.
constexpr int SAMPLE_RATE = 16000;
constexpr double BEAT_SECONDS = 60.0 / 72;
constexpr double BAR_SECONDS = 4 * BEAT_SECONDS;
/// With the music's volume of one half, this keeps it some 10 dB under the effects.
constexpr double PEAK_DECIBELS = -14;
constexpr double ROOM_AMOUNT = 0.45;
constexpr double ROOM_SECONDS = 2.4;
constexpr double MELODY_LEVEL = 1;
constexpr double HARP_LEVEL = 0.36;
constexpr double BASS_LEVEL = 0.5;
constexpr double PAD_LEVEL = 0.075;
constexpr int REST = 0;
constexpr int REST_VOICE = -1;

struct Chord {
    int bass;
    std::array<int, 4> voices;
};

constexpr Chord C_ADD9{C3, {G3, C4, D4, E4}};
constexpr Chord C_OVER_E{E3, {G3, C4, E4, G4}};
constexpr Chord D_MINOR7{D3, {A3, C4, D4, F4}};
constexpr Chord E_MINOR7{E3, {G3, B3, D4, G4}};
constexpr Chord F_MAJOR7{F2, {F3, A3, C4, E4}};
constexpr Chord G_MAJOR{G2, {G3, B3, D4, G4}};
constexpr Chord G_OVER_B{B2, {G3, B3, D4, G4}};
constexpr Chord G_SUSPENDED{G2, {G3, C4, D4, G4}};
constexpr Chord A_MINOR7{A2, {A3, C4, E4, G4}};

struct MelodyNote {
    int pitch;
    double beats;
};

/// The chord's voice that the harp plucks on each half beat. The bass has the first one to itself.
using HarpPattern = std::array<int, 7>;
/// Rocks gently under the tune.
constexpr HarpPattern ROCKING{0, 1, 3, 2, 1, 3, 1};
/// Climbs and falls back with the middle's rising phrases.
constexpr HarpPattern CLIMBING{0, 1, 2, 3, 2, 3, 1};
/// Leaves the half beats around the third beat empty, so the tune can breathe as it comes home.
constexpr HarpPattern SPARSE{1, 3, REST_VOICE, 2, REST_VOICE, 3, 2};

struct Bar {
    Chord chord;
    std::vector<MelodyNote> melody;
    const HarpPattern& harp = ROCKING;
};

const std::vector<Bar> SCORE = {
    // The tune, over a falling bass.
    {C_ADD9, {{E5, 1.5}, {G5, 0.5}, {D5, 1}, {C5, 1}}},
    {G_OVER_B, {{D5, 3}, {G4, 1}}},
    {A_MINOR7, {{C5, 1.5}, {E5, 0.5}, {C5, 1}, {A4, 1}}},
    {E_MINOR7, {{B4, 3}, {REST, 1}}},
    {F_MAJOR7, {{A4, 1}, {C5, 1}, {E5, 1.5}, {D5, 0.5}}},
    {C_OVER_E, {{C5, 2}, {G4, 2}}},
    {D_MINOR7, {{A4, 1}, {C5, 0.5}, {D5, 0.5}, {F5, 1}, {E5, 1}}},
    {G_MAJOR, {{D5, 3}, {REST, 1}}},
    // The middle, which climbs higher.
    {F_MAJOR7, {{REST, 0.5}, {C5, 0.5}, {E5, 0.5}, {G5, 0.5}, {A5, 2}}, CLIMBING},
    {G_MAJOR, {{G5, 1.5}, {E5, 0.5}, {D5, 2}}, CLIMBING},
    {E_MINOR7, {{REST, 0.5}, {B4, 0.5}, {D5, 0.5}, {E5, 0.5}, {G5, 2}}, CLIMBING},
    {A_MINOR7, {{E5, 1.5}, {D5, 0.5}, {C5, 2}}, CLIMBING},
    {D_MINOR7, {{REST, 0.5}, {A4, 0.5}, {C5, 0.5}, {D5, 0.5}, {F5, 2}}, CLIMBING},
    {C_OVER_E, {{E5, 1.5}, {G5, 0.5}, {C5, 2}}, CLIMBING},
    {F_MAJOR7, {{A4, 1}, {C5, 1}, {E5, 1}, {C5, 1}}, CLIMBING},
    {G_MAJOR, {{D5, 2}, {B4, 1}, {D5, 1}}, CLIMBING},
    // The tune again, coming to rest, and a bar to breathe in before it all repeats.
    {C_ADD9, {{E5, 1.5}, {G5, 0.5}, {D5, 1}, {C5, 1}}},
    {G_OVER_B, {{D5, 2}, {G5, 2}}},
    {A_MINOR7, {{A5, 1.5}, {G5, 0.5}, {E5, 1}, {C5, 1}}},
    {F_MAJOR7, {{E5, 2}, {A4, 2}}},
    {D_MINOR7, {{F5, 1.5}, {E5, 0.5}, {D5, 1}, {A4, 1}}},
    {G_MAJOR, {{B4, 2}, {D5, 2}}},
    {C_ADD9, {{C5, 4}}, SPARSE},
    {G_SUSPENDED, {}, SPARSE},
    // An interlude of a few long notes, so that a long game hears the tune less often, leaning back towards the start.
    {A_MINOR7, {{REST, 2}, {E5, 2}}},
    {F_MAJOR7, {{C5, 4}}},
    {C_OVER_E, {{REST, 2}, {G5, 1}, {E5, 1}}},
    {G_MAJOR, {{D5, 4}}},
    {A_MINOR7, {{REST, 2}, {C5, 1}, {E5, 1}}, CLIMBING},
    {D_MINOR7, {{F5, 3}, {E5, 1}}, CLIMBING},
    {G_SUSPENDED, {{D5, 4}}},
    {G_MAJOR, {{B4, 2}, {C5, 1}, {D5, 1}}},
};

/// Plays a little unevenly, as a hand does, and the same way every time.
class Performer {
public:
    explicit Performer(Track& track) : track(track) {}

    void PlayBar(const Bar& bar, double start) {
        Play({BASS, bar.chord.bass, start, BAR_SECONDS - BASS.release / 2, BASS_LEVEL});
        for (const int pitch : bar.chord.voices) Play({PAD, pitch, start, BAR_SECONDS - PAD.release / 3, PAD_LEVEL});
        PlayHarp(bar.chord, bar.harp, start);
        PlayMelody(bar.melody, start);
    }

private:
    static constexpr float MAX_LATENESS_SECONDS = 0.012f;
    static constexpr float SOFTEST_TOUCH = 0.82f;

    void PlayHarp(const Chord& chord, const HarpPattern& pattern, double start) {
        for (const int voice : pattern) {
            start += BEAT_SECONDS / 2;
            if (voice != REST_VOICE) Play({HARP, chord.voices.at(voice), start, BEAT_SECONDS / 2, HARP_LEVEL});
        }
    }

    void PlayMelody(const std::vector<MelodyNote>& melody, double start) {
        for (const auto& [pitch, beats] : melody) {
            if (pitch != REST) Play({KEYS, pitch, start, beats * BEAT_SECONDS - KEYS.release / 3, MELODY_LEVEL});
            start += beats * BEAT_SECONDS;
        }
    }

    void Play(Note note) {
        note.start += random.Range(0.0f, MAX_LATENESS_SECONDS);
        note.level *= random.Range(SOFTEST_TOUCH, 1.0f);
        track.Play(note);
    }

    Track& track;
    platform::Random random{1};
};

}  // namespace

Track RecordMusic() {
    Track track(SAMPLE_RATE);
    Performer performer(track);
    double seconds = 0;
    for (const Bar& bar : SCORE) {
        performer.PlayBar(bar, seconds);
        seconds += BAR_SECONDS;
    }
    track.AddRoom(ROOM_AMOUNT, ROOM_SECONDS);
    track.CloseLoop(seconds);
    track.ScalePeakTo(PEAK_DECIBELS);
    return track;
}

}  // namespace sounds
