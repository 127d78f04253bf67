#include "Effects.h"

namespace sounds {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr double ROOM_SECONDS = 0.7;
constexpr double DRY = 0;
constexpr double NEAR = 0.12;
constexpr double ROOMY = 0.35;

/// Notes of one instrument, one after another.
struct Run {
    const Instrument& instrument;
    std::vector<int> pitches;
    /// Seconds: how long each note is held, the time from one to the next, and when the first begins.
    double length;
    double step = 0;
    double start = 0;
    double level = 1;
};

struct Effect {
    std::string id;
    /// Its loudest 50 ms, in decibels of full scale. The more often a sound is heard, the softer it is: a tap's
    /// click least, then what answers a move, and a celebration most.
    double loudnessDecibels;
    double room;
    std::vector<Run> runs;
};

const std::vector<Effect> EFFECTS = {
    {"btn-click", -27, DRY, {{WOOD_TICK, {G5}, 0.04}}},
    {"number-placed", -23, NEAR, {{MARIMBA, {E5}, 0.12}, {WOOD_TICK, {C5}, 0.03, 0, 0, 0.3}}},
    {"number-incorrect", -21, NEAR, {{THUD, {F4, D4}, 0.1, 0.12}}},
    {"erased", -24, DRY, {{SWEEP, {G4}, 0.08}}},
    {"hint-placed", -22, ROOMY, {{BELL, {G5, C6, E6}, 0.2, 0.065}}},
    {"heart_fly", -25, NEAR, {{DROPLET, {A5, C6}, 0.09, 0.07}}},
    {"daily-complete-starfly",
     -19,
     ROOMY,
     {{BELL, {C5, D5, E5, G5, A5, C6, D6, E6}, 0.06, 0.06, 0, 0.55}, {BELL, {G6, C6}, 0.5, 0.02, 0.5, 0.7}}},
    {"puzzle-complete",
     -17,
     ROOMY,
     {{BELL, {C5, E5, G5, C6}, 0.3, 0.11},
      {BELL, {D6, E6}, 0.7, 0.14, 0.48, 0.8},
      {KEYS, {C4, G4, C5, E5}, 0.75, 0.02, 0.6, 0.35}}},
    {"level-up",
     -17,
     ROOMY,
     {{MARIMBA, {G4, C5, E5}, 0.12, 0.09},
      {KEYS, {F4, A4, C5, F5}, 0.05, 0.008, 0.28, 0.3},
      {KEYS, {G4, B4, D5, G5}, 0.05, 0.008, 0.5, 0.3},
      {KEYS, {C4, E5, G5, C6}, 0.6, 0.012, 0.76, 0.4},
      {BELL, {E6, G6, C7}, 0.4, 0.08, 0.88, 0.25}}},
    {"bricks-move", -30, DRY, {{WOOD_TICK, {D5}, 0.03}}},
    {"bricks-land", -23, DRY, {{THUD, {G3}, 0.1}, {WOOD_TICK, {G4}, 0.03, 0, 0, 0.4}}},
    {"bricks-merge", -22, NEAR, {{DROPLET, {C5, G5}, 0.1, 0.06}}},
    {"bricks-coin", -23, NEAR, {{BELL, {D6}, 0.02, 0, 0, 0.6}, {BELL, {G6}, 0.14, 0, 0.06}}},
    {"bricks-game-over", -19, ROOMY, {{HARP, {E5, D5, B4}, 0.1, 0.2}, {KEYS, {A3, E4, A4, C5}, 0.7, 0.02, 0.62, 0.5}}},
    {"bricks-new-best",
     -18,
     ROOMY,
     {{MARIMBA, {C5, E5, G5, E5, G5, A5}, 0.1, 0.085},
      {BELL, {C6, E6, G6}, 0.55, 0.04, 0.54, 0.55},
      {KEYS, {C4, G4, E5}, 0.55, 0.015, 0.54, 0.3}}},
};

Track Record(const Effect& effect) {
    Track track(SAMPLE_RATE);
    for (const Run& run : effect.runs) {
        double start = run.start;
        for (const int pitch : run.pitches) {
            track.Play({run.instrument, pitch, start, run.length, run.level});
            start += run.step;
        }
    }
    track.AddRoom(effect.room, ROOM_SECONDS);
    track.TrimEnd();
    track.ScaleLoudnessTo(effect.loudnessDecibels);
    return track;
}

}  // namespace

std::map<std::string, Track> RecordEffects() {
    std::map<std::string, Track> tracks;
    for (const Effect& effect : EFFECTS) tracks.emplace(effect.id, Record(effect));
    return tracks;
}

}  // namespace sounds
