/*
 * Keeps the played days in a vector, in the order of drawing, and finds them through a map from
 * key to position. Each entry caches its save text, and `mayChange` tells whether that text must
 * still be checked against the puzzle. `Lend` sets the flag, and `Save` clears it once nobody
 * outside holds the puzzle.
 */
#include "play/daily/DayPuzzles.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/Json.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

// The keys are also written to the save, so another format would no longer find the days of
// existing files.
std::string DayPuzzles::KeyOf(Date day) {
    return fmt::format("{}-{}-{}", day.year, day.month, day.day);
}

DayPuzzles DayPuzzles::FromSave(const Json& savedDays) {
    DayPuzzles days;
    for (const Json& saved : savedDays.Items()) {
        auto puzzle = PuzzleData::FromSave(saved["data"]);
        if (!puzzle) continue;
        // Built now, so that the first autosave of a game does not have to build them all.
        Entry& entry = days.Put(saved["key"].AsString(), std::move(puzzle));
        entry.text = std::make_shared<const std::string>(entry.BuildText());
        entry.mayChange = false;
    }
    return days;
}

std::shared_ptr<const PuzzleData> DayPuzzles::Find(Date day) const {
    const auto found = positionOfKey.find(KeyOf(day));
    return found == positionOfKey.end() ? nullptr : entries[found->second].puzzle;
}

std::shared_ptr<PuzzleData> DayPuzzles::Lend(Date day) {
    const auto found = positionOfKey.find(KeyOf(day));
    if (found == positionOfKey.end()) return nullptr;
    Entry& entry = entries[found->second];
    entry.mayChange = true;
    return entry.puzzle;
}

void DayPuzzles::Add(Date day, std::shared_ptr<PuzzleData> puzzle) {
    Put(KeyOf(day), std::move(puzzle));
}

// A key that is already present keeps its position and gets a fresh entry, without text and marked
// as changeable, so the next save builds it.
DayPuzzles::Entry& DayPuzzles::Put(std::string key, std::shared_ptr<PuzzleData> puzzle) {
    const auto [position, isNew] = positionOfKey.try_emplace(key, entries.size());
    if (isNew) entries.emplace_back();
    return entries[position->second] = {std::move(key), std::move(puzzle)};
}

std::size_t DayPuzzles::FreeSome(std::size_t count) {
    positionOfKey.clear();
    // Erasing from the end moves no other entry, which keeps each part cheap.
    entries.erase(entries.end() - static_cast<std::ptrdiff_t>(std::min(count, entries.size())), entries.end());
    return entries.size();
}

bool DayPuzzles::HasChanged() const {
    return std::ranges::any_of(entries, [](const Entry& entry) {
        return entry.mayChange && (!entry.text || entry.BuildText() != *entry.text);
    });
}

Json DayPuzzles::Save() {
    std::vector<Json> saved;
    saved.reserve(entries.size());
    for (Entry& entry : entries) {
        if (entry.mayChange) {
            if (std::string text = entry.BuildText(); !entry.text || text != *entry.text) {
                // Puts a new string in place rather than altering the old one, which earlier saves
                // may still share.
                entry.text = std::make_shared<const std::string>(std::move(text));
            }
            // While someone else holds the puzzle it can change after this save, so it stays under
            // watch.
            entry.mayChange = entry.puzzle.use_count() > 1;
        }
        saved.emplace_back(Json::Verbatim{SharedText(entry.text)});
    }
    return saved;
}

std::string DayPuzzles::Entry::BuildText() const {
    return Json::Object().SetNew("key", key).SetNew("data", puzzle->Save()).ToString();
}

}  // namespace Pellorin::Sudoku
