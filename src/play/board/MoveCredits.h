#pragma once

#include "play/board/BoardWaves.h"

/// What the player's moves count towards: achievements and daily tasks.
namespace Pellorin::Sudoku::MoveCredits {

void CorrectDigit(int digit);
void CompletedUnit(BoardWaves::Unit unit, const PuzzleData& puzzle);
void Hint();
void AutoNotes();

}  // namespace Pellorin::Sudoku::MoveCredits
