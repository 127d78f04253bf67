// Synthesises every sound of the game: sudoku-make-sounds assets/sounds

#include <fmt/core.h>

#include <cstdlib>

#include "Effects.h"
#include "Music.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

// The folder must exist before the first file goes into it. Each track's key becomes its file
// name, so the music, which is recorded apart from the effects, is given one here.
void WriteSounds(const std::string& folder) {
    platform::files::CreateFolder(folder);
    auto tracks = sounds::RecordEffects();
    tracks.emplace("music", sounds::RecordMusic());
    for (const auto& [id, track] : tracks) {
        platform::files::WriteAtomically(fmt::format("{}/{}.wav", folder, id), track.ToWav());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A leading dash, as in `--help`, shows the usage instead of making a folder of that name.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: sudoku-make-sounds FOLDER\nWrites each of the game's sounds to FOLDER/<id>.wav.\n");
        return EXIT_FAILURE;
    }
    try {
        WriteSounds(argv[1]);
    } catch (const platform::FileError& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
