/*
 * Offers a button once few enough blanks are left on the board, and on request solves the rest one
 * cell at a time in a coroutine. GameManager makes the offer as play begins, starts the routine
 * through AutoPlaceNum, and withdraws the offer whenever a game is set up or won. Stopping the
 * routine leaves the offer standing, so it can be run again.
 */
#include "play/game/AutoComplete.h"

#include "engine/tween/Tween.h"
#include "framework/GameConst.h"
#include "play/GameManager.h"
#include "play/board/PuzzleBoard.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

namespace {

using CellType = PuzzleData::CellType;

constexpr float SLIDE_SECONDS = 0.2f;

// Counts empty cells alone. A wrong number does not count as a blank, although FillCells replaces
// it too.
int CountBlanks(const PuzzleData& puzzle) {
    int blanks = 0;
    for (int row = 0; row < puzzle.boardSize; ++row) {
        for (int col = 0; col < puzzle.boardSize; ++col) blanks += puzzle.GetCellType(row, col) == CellType::Blank;
    }
    return blanks;
}

int MostBlanksOffered(const std::string& groupId) {
    if (groupId == PuzzleGroupData::GROUP_TYPE_6X6) return 4;
    if (groupId == PuzzleGroupData::GROUP_TYPE_16X16) return 16;
    return 9;
}

// On a 6x6 board 4 blanks qualify and 5 do not; a 4x4 board is refused whatever its count.
bool Qualifies(const PuzzleData& puzzle) {
    return puzzle.groupId != PuzzleGroupData::GROUP_TYPE_4X4 &&
           CountBlanks(puzzle) <= MostBlanksOffered(puzzle.groupId);
}

}  // namespace

void AutoComplete::OfferFor(const PuzzleData& puzzle) {
    // Once offered, further calls change nothing, so the slide is not restarted from the hidden
    // position.
    if (isOffered || !Qualifies(puzzle)) return;
    isOffered = true;
    view.button->SetPosition(view.hidePostion->Position()).SetActive(true);
    Tween::Move(*view.button, view.showPostion->Position(), SLIDE_SECONDS);
}

void AutoComplete::Withdraw() {
    Stop();
    isOffered = false;
    // A slide still under way would otherwise go on moving the button after it is put back.
    Tween::KillAll(*view.button);
    view.button->SetPosition(view.hidePostion->Position()).SetActive(false);
}

void AutoComplete::Run() {
    if (isOffered && !routine.IsRunning()) routine = StartRoutine(FillCells());
}

Routine AutoComplete::FillCells() {
    // This copy shares ownership, so the puzzle outlives the waits below even if the manager drops
    // it meanwhile.
    const GameManager::Puzzle puzzle = view.game->ActivePuzzleData();
    co_await GameConst::WaitPoint1;
    for (int cell = 0; cell < puzzle->boardSize * puzzle->boardSize; ++cell) {
        while (view.game->IsPaused() || view.board->IsShowHint()) co_await GameConst::WaitPoint1;

        // Cells run row by row: with a board size of 9, cell 13 is row 1, column 4.
        const int row = cell / puzzle->boardSize;
        const int col = cell % puzzle->boardSize;
        const CellType type = puzzle->GetCellType(row, col);
        if (type != CellType::Blank && type != CellType::Incorrect) continue;
        view.board->SetCellsSelected(row, col);
        view.board->PlaceNumber(puzzle->GetCorrectNumber(row, col));
        co_await GameConst::WaitPoint3;
    }
}

}  // namespace Pellorin::Sudoku
