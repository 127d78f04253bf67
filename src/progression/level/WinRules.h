#pragma once

#include <string_view>

#include "progression/level/AbilityData.h"

namespace Pellorin::Sudoku {

class PuzzleData;

/// What a won game is worth. Groups without a rule, such as 16x16 and the Killer ones, are worth nothing.
namespace WinRules {

float Experience(std::string_view groupId, int mistakes);
/// `now` is in seconds since 1970.
int AbilityPoints(AbilityData::AbilityType ability, const PuzzleData& puzzle, double now);

}  // namespace WinRules

}  // namespace Pellorin::Sudoku
