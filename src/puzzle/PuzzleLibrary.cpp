/*
 * Loads a group's puzzle lines on the first call to Files and serves them from memory afterwards,
 * with a failure remembered as an empty list.
 */
#include "puzzle/PuzzleLibrary.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "puzzle/PuzzleText.h"

namespace Pellorin::Sudoku {

PuzzleLibrary PuzzleLibrary::Named(std::string name) {
    PuzzleLibrary library;
    library.name = std::move(name);
    // The constructor leaves an empty list in place, which Files would take as already loaded.
    // Only an unset one triggers the read.
    library.files.reset();
    return library;
}

const std::vector<std::string>& PuzzleLibrary::Files() const {
    if (files) return *files;
    try {
        files = ReadPuzzleAsset(name);
    } catch (const std::runtime_error& error) {
        Log::Error("[PuzzleLibrary] There are no \"{}\" puzzles to play: {}", name, error.what());
        files.emplace();
    }
    return *files;
}

std::vector<std::string> ReadPuzzleAsset(const std::string& name) {
    const std::string text = Machine().ReadAsset(fmt::format("puzzles/{}.txt", name));
    std::vector<std::string> lines;
    for (std::string_view line : PuzzleText::Split(text, '\n')) {
        // Split returns views into `text`, so the lines are copied before it goes.
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

}  // namespace Pellorin::Sudoku
