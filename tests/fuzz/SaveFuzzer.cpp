// Feeds its input to one loader, chosen by the first byte. For a save file or the preferences, the real app starts on
// it, plays a moment, goes to the background and quits, and whatever it wrote must read back. For the puzzle and cage
// parsers, what they accept must survive its own text form. Anything else that goes wrong is a sanitizer's report.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "puzzle/CageLayout.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleFile.h"
#include "support/AppDriver.h"
#include "support/SavedFiles.h"

namespace {

namespace files = platform::files;
using namespace Pellorin::Sudoku;

void Require(bool condition) {
    if (!condition) std::abort();
}

void LoadUseAndSaveAgain(const char* name, std::string_view text) {
    AppDriver app;
    files::CreateFolder(app.folder.Path("SaveFiles"));
    files::WriteAtomicallyUnflushed(app.folder.Path(name), text);
    app.Launch();
    app.Background();
    app.Quit();
    for (const char* saved : SAVED_FILES) {
        const std::string path = app.folder.Path(saved);
        if (files::Exists(path + ".damaged")) continue;
        if (const auto written = files::Read(path)) Require(Json::Parse(*written).has_value());
    }
}

void ParsePuzzleTexts(std::string_view text) {
    try {
        const PuzzleFile puzzle = PuzzleFile::Parse(text);
        Require(PuzzleFile::Parse(puzzle.ToText()).ToText() == puzzle.ToText());
    } catch (const PuzzleError&) {
    }
    try {
        const CageLayout cages = CageLayout::Parse(text);
        Require(CageLayout::Parse(cages.ToText()).ToText() == cages.ToText());
    } catch (const PuzzleError&) {
    }
    static const TempFolder folder;
    platform::ManualClock clock{0};
    const platform::Platform machine({.folders = platform::Folders::Under(folder.Path()), .clock = &clock});
    if (const auto game = PuzzleData::FromFile(text, 3, "easy")) Require(PuzzleData::FromSave(game->Save()) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SilenceTerminal();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t choice = data[0] % (std::size(SAVED_FILES) + 1);
    if (choice < std::size(SAVED_FILES)) {
        LoadUseAndSaveAgain(SAVED_FILES[choice], text);
    } else {
        ParsePuzzleTexts(text);
    }
    return 0;
}
