#pragma once

#include <string>

#include "framework/Utilities.h"
#include "puzzle/PuzzleGroupData.h"

namespace Pellorin::Sudoku {

inline bool IsSmallBoardGroup(const std::string& groupId) {
    const std::string id = Utilities::ToLower(groupId);
    return id == PuzzleGroupData::GROUP_TYPE_4X4 || id == PuzzleGroupData::GROUP_TYPE_6X6;
}

inline bool IsHardGroup(const std::string& groupId) {
    const std::string id = Utilities::ToLower(groupId);
    return id == PuzzleGroupData::GROUP_TYPE_HARD || id == PuzzleGroupData::GROUP_TYPE_EXPERT;
}

}  // namespace Pellorin::Sudoku
