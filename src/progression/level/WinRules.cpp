#include "progression/level/WinRules.h"

#include <algorithm>
#include <array>

#include "framework/Utilities.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku::WinRules {
namespace {

using enum AbilityData::AbilityType;

struct GroupRules {
    std::string_view groupId;
    float experience;
    /// What each ability earns when its condition is met.
    int points;
    // Memory: no more than this.
    int maxNotes;
    int maxHints;
    // Logic: at least one of these within the first minute.
    int minLines;
    int minBoxes;
    /// Responsiveness: no mistake, and no longer than this.
    float maxSeconds;
};

constexpr std::array<GroupRules, 6> GROUPS{{
    // id, experience, points, notes, hints, lines, boxes, seconds
    {"4x4", 1, 1, 0, 0, 0, 0, 10},
    {"6x6", 3, 1, 0, 0, 3, 2, 60},
    {"easy", 5, 1, 0, 0, 3, 2, 180},
    {"medium", 7, 2, 3, 0, 2, 1, 300},
    {"hard", 9, 3, 10, 1, 1, 1, 480},
    {"expert", 12, 4, 20, 3, 1, 1, 900},
}};

/// By the number of mistakes; the last also holds for any more.
constexpr std::array MISTAKE_FACTORS{1.f, 0.5f, 0.3f};
/// Concentration: less time than this spent away from the game.
constexpr double MAX_BREAK_SECONDS = 30;

const GroupRules* RulesOf(std::string_view groupId) {
    const auto found = std::ranges::find(GROUPS, groupId, &GroupRules::groupId);
    return found == GROUPS.end() ? nullptr : &*found;
}

/// The small boards are too short to test every ability.
bool Trains(std::string_view groupId, AbilityData::AbilityType ability) {
    if (groupId == "4x4") return ability == Responsiveness;
    return groupId != "6x6" || ability != Concentration;
}

bool Meets(const GroupRules& rules, AbilityData::AbilityType ability, const PuzzleData& puzzle, double now) {
    switch (ability) {
        case Memory: return puzzle.noteTimes <= rules.maxNotes && puzzle.hintTimes <= rules.maxHints;
        case Logical: return puzzle.lineCompleteTimes >= rules.minLines || puzzle.boxCompleteTimes >= rules.minBoxes;
        case Responsiveness: return puzzle.mistakes == 0 && puzzle.elapsedTime <= rules.maxSeconds;
        case Observation: return puzzle.mistakes == 0;
        case Concentration: return now - puzzle.startTime - puzzle.elapsedTime < MAX_BREAK_SECONDS;
    }
    return false;
}

}  // namespace

float Experience(std::string_view groupId, int mistakes) {
    const GroupRules* rules = RulesOf(Utilities::ToLower(groupId));
    const int lastFactor = static_cast<int>(MISTAKE_FACTORS.size()) - 1;
    return rules ? rules->experience * MISTAKE_FACTORS[std::clamp(mistakes, 0, lastFactor)] : 0;
}

int AbilityPoints(AbilityData::AbilityType ability, const PuzzleData& puzzle, double now) {
    const GroupRules* rules = RulesOf(puzzle.groupId);
    return rules && Trains(puzzle.groupId, ability) && Meets(*rules, ability, puzzle, now) ? rules->points : 0;
}

}  // namespace Pellorin::Sudoku::WinRules
