// Holds the shipped sounds to what a player hears: nothing clips, the effects are short and sit together, and the
// music loops without a seam well under them.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Levels.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Json.h"
#include "platform/WavClip.h"

namespace {

// One record per file in the sound folder. The levels describe the raw file, and the gain is kept
// apart so that a test can judge either the file alone or what is heard.
struct Sound {
    std::string id;
    bool isMusic = false;
    /// The volume it plays at, in decibels: the sound table's, or full for the bricks game's own sounds.
    double gainDecibels = 0;
    sounds::Levels levels;
    // Measured for music only; an effect keeps the default value, so its seam says nothing.
    sounds::Seam seam;
};

std::string SoundFolder() {
    return platform::Folders::Under(".").assets + "/sounds";
}

Json SoundTable() {
    const std::string path = platform::Folders::Under(".").assets + "/config/sounds.json";
    return Json::Parse(platform::files::Read(path).value()).value()["sounds"];
}

// Joins the files to the table by name: the file's stem must equal the table's id. A file without
// an entry stays an effect at 0 dB, which means full volume.
std::vector<Sound> MeasureShippedSounds() {
    const Json table = SoundTable();
    std::vector<Sound> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(SoundFolder())) {
        const platform::WavClip clip = platform::WavClip::Load(entry.path().string());
        const std::vector<double> samples = sounds::Samples(clip);
        // The reference points into the vector and holds only until the next emplace_back, so each
        // round takes a new one.
        Sound& sound = shipped.emplace_back(Sound{.id = entry.path().stem().string()});
        for (const Json& info : table.Items()) {
            if (info["id"].AsString() != sound.id) continue;
            sound.isMusic = info["type"].AsString() == "Music";
            // Turns a linear volume into decibels: 1 gives 0 dB and 0.5 gives about -6 dB.
            sound.gainDecibels = 20 * std::log10(info["clipVolume"].AsDouble());
        }
        sound.levels = sounds::Measure(samples, clip.sampleRate);
        if (sound.isMusic) sound.seam = sounds::MeasureSeam(samples, clip.sampleRate);
    }
    return shipped;
}

class ShippedSounds : public testing::Test {
protected:
    // Reading and measuring each file is slow, so it is done once for the suite, and the tests
    // only read the result.
    static void SetUpTestSuite() { measured = MeasureShippedSounds(); }

    // Volumes multiply, so their decibels add: a level of -14 dB with a gain of -6 dB is heard at
    // -20 dB. The member pointer picks which level is meant.
    static double HeardDecibels(const Sound& sound, double sounds::Levels::*level) {
        return sound.levels.*level + sound.gainDecibels;
    }

    static inline std::vector<Sound> measured;
};

TEST_F(ShippedSounds, EveryIdOfTheTableHasItsFile) {
    const Json table = SoundTable();
    for (const Json& info : table.Items()) {
        const std::string id = info["id"].AsString();
        EXPECT_TRUE(std::ranges::any_of(measured, [&id](const Sound& sound) { return sound.id == id; })) << id;
    }
}

TEST_F(ShippedSounds, NoneClipsOrLeansOffCentre) {
    // Without this an empty folder would pass, as the loop would check nothing.
    ASSERT_FALSE(measured.empty());
    for (const Sound& sound : measured) {
        SCOPED_TRACE(sound.id);
        EXPECT_LT(sound.levels.peakDecibels, -1);
        EXPECT_LT(std::abs(sound.levels.dcOffset), 0.001);
    }
}

TEST_F(ShippedSounds, EffectsAreShortAndSitTogether) {
    for (const Sound& sound : measured) {
        if (sound.isMusic) continue;
        SCOPED_TRACE(sound.id);
        EXPECT_LT(sound.levels.seconds, 2.5);
        EXPECT_THAT(HeardDecibels(sound, &sounds::Levels::loudestDecibels),
                    testing::AllOf(testing::Ge(-32), testing::Le(-15)));
    }
}

TEST_F(ShippedSounds, MusicIsLongGentleInKeyAndLoopsWithoutASeamUnderTheEffects) {
    std::vector<double> effects;
    for (const Sound& sound : measured) {
        if (!sound.isMusic) effects.push_back(HeardDecibels(sound, &sounds::Levels::loudestDecibels));
    }
    // Puts the median at the middle index, so that one odd effect cannot shift the yardstick. For
    // an even count it is the upper of the two middle values.
    std::ranges::nth_element(effects, effects.begin() + std::ssize(effects) / 2);
    const double typicalEffect = effects[effects.size() / 2];

    const auto music = std::ranges::find(measured, true, &Sound::isMusic);
    ASSERT_NE(music, measured.end());
    EXPECT_GE(music->levels.seconds, 60);
    EXPECT_LT(music->levels.highShare, 0.01);
    EXPECT_GT(music->levels.inKeyShare, 0.9);
    // With a typical effect at -22 dB, the music's average must stay below -30 dB.
    EXPECT_LT(HeardDecibels(*music, &sounds::Levels::rmsDecibels), typicalEffect - 8);

    EXPECT_LE(music->seam.jumpRatio, 1);
    // The step at the loop point is held against the largest one inside the same track, not
    // against a fixed limit, so lively music may change more there than calm music.
    EXPECT_LE(music->seam.loudness.atLoopPoint, music->seam.loudness.largestInside);
    EXPECT_LE(music->seam.brightness.atLoopPoint, music->seam.brightness.largestInside);
}

}  // namespace
