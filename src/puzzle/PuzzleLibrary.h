#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Pellorin::Sudoku {

// The puzzle files of one group. Those that ship with the game are not read until a puzzle is asked for.
class PuzzleLibrary {
public:
    explicit PuzzleLibrary(std::vector<std::string> fileTexts = {}) : files(std::move(fileTexts)) {}
    // The puzzles of assets/puzzles/<name>.txt, such as "easy", "daily_hard" or "killer".
    static PuzzleLibrary Named(std::string name);

    // One text for each puzzle. A library that cannot be read is logged, and is empty.
    const std::vector<std::string>& Files() const;

private:
    std::string name;
    mutable std::optional<std::vector<std::string>> files;
};

// The lines of assets/puzzles/<name>.txt that are not blank. Throws platform::FatalError when it is missing.
std::vector<std::string> ReadPuzzleAsset(const std::string& name);

}  // namespace Pellorin::Sudoku
