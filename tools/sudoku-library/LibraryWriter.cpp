/*
 * Makes puzzles in parallel batches and writes their texts to files in one folder. WritePuzzles
 * has MakeBatch try a block of seeds, keeps the puzzles whose pattern is new, and passes the lines
 * to WriteLines once it has enough. The known patterns live as long as the writer, so the order of
 * the WritePuzzles calls decides which file gets a puzzle that two could have.
 */
#include "LibraryWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>

#include "platform/Files.h"

namespace Pellorin::Sudoku {
namespace {

constexpr size_t BATCH_SIZE = 64;

// The givens with their digits renamed in order of appearance: a relabelled puzzle is still the same puzzle.
std::vector<int> PatternOf(const PuzzleFile& puzzle) {
    std::map<int, int> names;
    std::vector<int> pattern;
    for (const PuzzleFile::Cell& cell : puzzle.cells) {
        // Givens 7, 3, 7 become 0, 1, 0, because try_emplace keeps the name a digit already has.
        // An open cell is -1.
        pattern.push_back(cell.isGiven ? names.try_emplace(cell.value, std::ssize(names)).first->second : -1);
    }
    return pattern;
}

void ShowProgress(const std::string& name, size_t done, size_t count) {
    fmt::print(stderr, "\r{:<14} {:>3}/{}{}", name, done, count, done == count ? "\n" : "");
}

}  // namespace

LibraryWriter::LibraryWriter(std::string folder, int threadCount)
    : folder(std::move(folder)), threadCount(threadCount) {
    // The parameter of the same name has been moved from, so the member must be named through
    // this.
    platform::files::CreateFolder(this->folder);
}

void LibraryWriter::WriteCages(const std::vector<CageLayout>& layouts) const {
    std::vector<std::string> lines;
    for (const CageLayout& layout : layouts) lines.push_back(layout.ToText());
    WriteLines("cages", lines);
    ShowProgress("cages", lines.size(), lines.size());
}

void LibraryWriter::WritePuzzles(const std::string& name, size_t count, int firstSeed, const Maker& make) {
    std::vector<std::string> lines;
    for (int seed = firstSeed; lines.size() < count; seed += BATCH_SIZE) {
        for (const auto& puzzle : MakeBatch(seed, BATCH_SIZE, make)) {
            // Tested before the insert, so that surplus puzzles of the last batch do not enter the
            // known patterns and stay free for later files.
            if (!puzzle || lines.size() == count) continue;
            if (knownPatterns.insert(PatternOf(*puzzle)).second) lines.push_back(puzzle->ToText());
        }
        ShowProgress(name, lines.size(), count);
    }
    WriteLines(name, lines);
}

std::vector<std::optional<PuzzleFile>> LibraryWriter::MakeBatch(int firstSeed, size_t count, const Maker& make) const {
    std::vector<std::optional<PuzzleFile>> puzzles(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one thread, and the vector already has its full
        // size, so the threads write to separate slots without a lock.
        for (size_t index = next++; index < count; index = next++) {
            puzzles[index] = make(firstSeed + static_cast<int>(index));
        }
    };
    std::vector<std::future<void>> jobs;
    for (int thread = 0; thread < threadCount; ++thread) jobs.push_back(std::async(std::launch::async, work));
    // get also rethrows what the maker threw on that thread.
    for (auto& job : jobs) job.get();
    return puzzles;
}

void LibraryWriter::WriteLines(const std::string& name, const std::vector<std::string>& lines) const {
    platform::files::WriteAtomically(fmt::format("{}/{}.txt", folder, name),
                                     fmt::format("{}\n", fmt::join(lines, "\n")));
}

}  // namespace Pellorin::Sudoku
