/*
 * Keeps a Sudoku grid together with the numbers each cell may still take. SetNumber is the hub: it
 * updates the number sets of the cell's row, column and box, then adjusts the candidates of the
 * cells that share a unit with it. Both steps log what they change while an undo group is open, so
 * a search can try a number and roll back exactly. Init must run first, since it builds the unit
 * lists that all of this walks.
 */
#include "puzzle/generator/WorkingBoard.h"

#include <fmt/core.h>

#include <algorithm>

#include "puzzle/PuzzleFile.h"

namespace Pellorin::Sudoku {

// The shape check comes before any assignment, so a shape that throws leaves the previous board
// intact.
void WorkingBoard::Init(int newBoxRows, int newBoxCols) {
    RequireBoxShape(newBoxRows, newBoxCols);
    boxRows = newBoxRows;
    boxCols = newBoxCols;
    size = boxRows * boxCols;
    // Equals boxRows. Boxes of 2 rows by 3 columns give size 6 and 6 / 3 = 2 boxes across, so the
    // cell at row 3, column 4 lies in box 2 * (3 / 2) + 4 / 3 = 3.
    cBoxes = size / boxCols;

    for (auto* units : {&rowCells, &colCells, &boxCells}) units->assign(size, {});
    for (auto* numbers : {&rowNumbers, &colNumbers, &boxNumbers}) numbers->assign(size, {});
    solvedState.clear();
    unSolvedState.clear();
    ClearUndo();

    cells.clear();
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) AddCell(row, col);
    }
    // Needs a second pass, because FindSeenCells reads the finished unit lists and the row and
    // column of cells that come later.
    for (Cell& cell : cells) cell.allSeenCells = FindSeenCells(cell);
}

void WorkingBoard::AddCell(int row, int col) {
    const int boxIndex = GetBoxIndex(row, col);
    for (CellList* unit : {&rowCells[row], &colCells[col], &boxCells[boxIndex]}) unit->push_back(row * size + col);
    cells.push_back({row, col, boxIndex, EMPTY, NumberSet::Below(size), {}});
}

WorkingBoard::CellList WorkingBoard::FindSeenCells(const Cell& cell) const {
    CellList seen;
    seen.reserve(rowCells[cell.row].size() + colCells[cell.col].size() + boxCells[cell.boxIndex].size());
    for (int other : rowCells[cell.row]) {
        if (cells[other].col != cell.col) seen.push_back(other);
    }
    for (int other : colCells[cell.col]) {
        if (cells[other].row != cell.row) seen.push_back(other);
    }
    // Box cells in the same row or column were added above, so only the rest join and no cell is
    // listed twice. With 3x3 boxes that makes 8 + 8 + 4 = 20.
    for (int other : boxCells[cell.boxIndex]) {
        if (cells[other].row != cell.row && cells[other].col != cell.col) seen.push_back(other);
    }
    return seen;
}

bool WorkingBoard::IsFull() const {
    return std::ranges::all_of(cells, &Cell::HasNumber);
}

WorkingBoard::CellList WorkingBoard::MostConstrainedCells() const {
    CellList found;
    found.reserve(cells.size());
    // No cell can have more candidates than size, so the first empty cell always qualifies. Counts
    // of 3, 2, 2 leave the last two cells in the list. A cell with no candidates left wins over
    // all others, which brings a dead end to light at once.
    int fewest = size;
    for (int cellIndex = 0; cellIndex < CellCount(); ++cellIndex) {
        if (cells[cellIndex].HasNumber()) continue;
        const int count = cells[cellIndex].possibleNumbers.Count();
        if (count < fewest) {
            fewest = count;
            found.clear();
        }
        if (count == fewest) found.push_back(cellIndex);
    }
    return found;
}

void WorkingBoard::SetNumber(int cellIndex, int number) {
    Cell& cell = cells[cellIndex];
    const int previous = cell.number;
    if (previous == number) return;

    Record(Undo::Type::CellNumber, cellIndex, previous);
    // The unit sets must change before GiveBack, which reads them to decide whether the old number
    // is free again. The cell's own candidates stay as they are; Candidates() hides them while it
    // is filled.
    StoreNumber(cell, number);
    if (previous != EMPTY) {
        for (int seen : cell.allSeenCells) GiveBack(seen, previous);
    }
    if (number != EMPTY) {
        for (int seen : cell.allSeenCells) RemovePossibleNumber(seen, number);
    }
}

void WorkingBoard::StoreNumber(Cell& cell, int number) {
    for (NumberSet* unit : {&rowNumbers[cell.row], &colNumbers[cell.col], &boxNumbers[cell.boxIndex]}) {
        // A set marks a number once however many cells hold it, so callers must not put equal
        // numbers in one unit: removing either would clear the mark for both.
        if (cell.HasNumber()) unit->Remove(cell.number);
        if (number != EMPTY) unit->Add(number);
    }
    cell.number = number;
}

void WorkingBoard::RemovePossibleNumber(int cellIndex, int number) {
    NumberSet& possible = cells[cellIndex].possibleNumbers;
    // Only real removals are recorded; otherwise undoing would add a number that was not possible
    // before.
    if (!possible.Has(number)) return;
    possible.Remove(number);
    Record(Undo::Type::RemovedPossibleNumber, cellIndex, number);
}

// A number becomes possible again only where none of the cell's units still holds it.
void WorkingBoard::GiveBack(int cellIndex, int number) {
    Cell& cell = cells[cellIndex];
    const NumberSet held = rowNumbers[cell.row] | colNumbers[cell.col] | boxNumbers[cell.boxIndex];
    if (held.Has(number) || cell.possibleNumbers.Has(number)) return;
    cell.possibleNumbers.Add(number);
    Record(Undo::Type::AddPossibleNumber, cellIndex, number);
}

void WorkingBoard::BeginUndo() {
    undoGroupStarts.push_back(undoStack.size());
}

void WorkingBoard::EndUndo() {
    if (undoGroupStarts.empty()) return;
    // Unwinds newest first down to the length noted by BeginUndo. With group starts 0 and 5 and 8
    // records, the inner group takes back three and the outer one the other five.
    while (undoStack.size() > undoGroupStarts.back()) {
        Restore(undoStack.back());
        undoStack.pop_back();
    }
    undoGroupStarts.pop_back();
}

void WorkingBoard::ClearUndo() {
    undoStack.clear();
    undoGroupStarts.clear();
}

void WorkingBoard::Record(Undo::Type type, int cellIndex, int number) {
    // With no open group nothing is recorded, so such a change cannot be taken back.
    if (!undoGroupStarts.empty()) undoStack.push_back({type, cellIndex, number});
}

void WorkingBoard::Restore(const Undo& undo) {
    Cell& cell = cells[undo.cellIndex];
    switch (undo.type) {
        // Goes through StoreNumber, not SetNumber, because the candidate changes have their own
        // records and undoing must not record anything new.
        case Undo::Type::CellNumber: StoreNumber(cell, undo.number); break;
        case Undo::Type::RemovedPossibleNumber: cell.possibleNumbers.Add(undo.number); break;
        case Undo::Type::AddPossibleNumber: cell.possibleNumbers.Remove(undo.number); break;
    }
}

std::vector<int> WorkingBoard::Snapshot() const {
    std::vector<int> numbers(cells.size());
    std::ranges::transform(cells, numbers.begin(), &Cell::number);
    return numbers;
}

std::string WorkingBoard::NumberText(int number) const {
    if (number == EMPTY) return ".";
    return useLettersInsteadOfNumbers ? std::string(1, static_cast<char>('A' + number)) : std::to_string(number + 1);
}

std::string WorkingBoard::ToString() const {
    std::string text;
    for (const Cell& cell : cells) {
        text += fmt::format("{:>3}", NumberText(cell.number));
        if (cell.col == size - 1) text += '\n';
    }
    return text;
}

std::string WorkingBoard::PrintPossibleNumbers() const {
    std::string text;
    for (const Cell& cell : cells) {
        text += fmt::format("({}, {}):", cell.row, cell.col);
        for (int number : cell.Candidates()) text += ' ' + NumberText(number);
        text += '\n';
    }
    return text;
}

}  // namespace Pellorin::Sudoku
