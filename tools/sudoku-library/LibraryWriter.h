#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "puzzle/CageLayout.h"
#include "puzzle/PuzzleFile.h"

namespace Pellorin::Sudoku {

// Fills the library's files. Seeds are tried side by side but taken in order, so the thread count changes nothing.
class LibraryWriter {
public:
    // Gives the seed's puzzle, or nothing. It is called from several threads at once.
    using Maker = std::function<std::optional<PuzzleFile>(int seed)>;

    LibraryWriter(std::string folder, int threadCount);

    void WriteCages(const std::vector<CageLayout>& layouts) const;
    // Writes the first `count` puzzles from `firstSeed` on that no file has had yet.
    void WritePuzzles(const std::string& name, size_t count, int firstSeed, const Maker& make);

private:
    std::vector<std::optional<PuzzleFile>> MakeBatch(int firstSeed, size_t count, const Maker& make) const;
    void WriteLines(const std::string& name, const std::vector<std::string>& lines) const;

    std::string folder;
    int threadCount;
    std::set<std::vector<int>> knownPatterns;
};

}  // namespace Pellorin::Sudoku
