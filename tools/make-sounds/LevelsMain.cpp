// Measures every sound of a folder: sudoku-sound-levels assets/sounds

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "Levels.h"
#include "platform/Errors.h"
#include "platform/WavClip.h"

namespace {

/// The one sound that repeats, and whose seam is measured.
constexpr std::string_view LOOP = "music";

void PrintLevels(const std::filesystem::path& folder) {
    // A directory is listed in no particular order; the set sorts the paths, so two runs over the
    // same folder print their rows alike.
    std::set<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Looks only at the folder itself, not below it, and the case of the extension matters:
        // "a.WAV" is passed over.
        if (entry.path().extension() == ".wav") paths.insert(entry.path());
    }
    // The widths here must match those of the row format below, or the columns drift apart.
    fmt::print("{:<24}{:>6}{:>7}{:>9}{:>8}{:>8}{:>9}{:>10}{:>7}{:>7}{:>9}\n", "sound", "Hz", "ch", "seconds", "peak",
               "rms", "loudest", "dc", "centre", "high%", "in-key%");
    for (const auto& path : paths) {
        const platform::WavClip clip = platform::WavClip::Load(path.string());
        const std::vector<double> samples = sounds::Samples(clip);
        const sounds::Levels levels = sounds::Measure(samples, clip.sampleRate);
        // Each row is printed before the next clip is loaded, so the rows before a failure are
        // still shown.
        fmt::print("{:<24}{:>6}{:>7}{:>9.3f}{:>8.1f}{:>8.1f}{:>9.1f}{:>10.5f}{:>7.0f}{:>7.2f}{:>9.1f}\n",
                   path.stem().string(), clip.sampleRate, clip.channels, levels.seconds, levels.peakDecibels,
                   levels.rmsDecibels, levels.loudestDecibels, levels.dcOffset, levels.centroidHertz,
                   100 * levels.highShare, 100 * levels.inKeyShare);
        if (path.stem() != LOOP) continue;
        const sounds::Seam seam = sounds::MeasureSeam(samples, clip.sampleRate);
        fmt::print(
            "  its loop point: a step {:.2f} times the largest nearby; loudness changes {:.1f} dB there, at most "
            "{:.1f} dB inside; brightness x{:.2f} there, at most x{:.2f} inside\n",
            seam.jumpRatio, seam.loudness.atLoopPoint, seam.loudness.largestInside, seam.brightness.atLoopPoint,
            seam.brightness.largestInside);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A leading dash is taken for an option, and there are none, so "--help" prints the usage too.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "Usage: sudoku-sound-levels FOLDER\nMeasures each FOLDER/*.wav: levels in dB of full scale, the "
                   "spectrum's centre in Hz, and the seam of the music.\n");
        return EXIT_FAILURE;
    }
    try {
        PrintLevels(argv[1]);
    } catch (const platform::FatalError& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    } catch (const std::filesystem::filesystem_error& failure) {
        // Prints the error code's message rather than what(), which may name the path a second
        // time.
        fmt::print(stderr, "Cannot read the folder {}: {}\n", argv[1], failure.code().message());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
