#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Date.h"
#include "platform/SharedText.h"

class Json;

namespace Pellorin::Sudoku {

class PuzzleData;

/// The puzzle of every day that was ever played, in the order in which they were drawn.
///
/// Years of days make a file of many megabytes, so each day keeps its finished save text, which each save shares
/// rather than copies. Only a puzzle that has been lent out can change, and only its text is ever built again.
class DayPuzzles {
public:
    /// "2025-3-9".
    static std::string KeyOf(Date day);
    /// A damaged day is logged and left out.
    static DayPuzzles FromSave(const Json& savedDays);

    /// Null for a day that was never played.
    std::shared_ptr<const PuzzleData> Find(Date day) const;
    /// The same puzzle, for playing it. Whatever happens to it is saved.
    std::shared_ptr<PuzzleData> Lend(Date day);
    void Add(Date day, std::shared_ptr<PuzzleData> puzzle);

    /// Forgets up to `count` days, the last drawn first, and returns how many are left. For freeing the store a part at
    /// a time: a store that has forgotten some is good for nothing else.
    std::size_t FreeSome(std::size_t count);

    /// Whether `Save` would give something else than it last did.
    bool HasChanged() const;
    Json Save();

private:
    struct Entry {
        std::string BuildText() const;

        std::string key;
        std::shared_ptr<PuzzleData> puzzle;
        SharedText::Piece text{};
        bool mayChange = true;
    };

    Entry& Put(std::string key, std::shared_ptr<PuzzleData> puzzle);

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> positionOfKey;
};

}  // namespace Pellorin::Sudoku
