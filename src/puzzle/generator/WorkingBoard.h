#pragma once

#include <string>
#include <vector>

#include "puzzle/generator/NumberSet.h"

namespace Pellorin::Sudoku {

// The generator's scratch board. Numbers count from 0, and lists name a cell by its index, row * size + col.
class WorkingBoard {
public:
    static constexpr int EMPTY = -1;
    using CellList = std::vector<int>;

    struct Cell {
        int row = 0;
        int col = 0;
        int boxIndex = 0;
        int number = EMPTY;
        NumberSet possibleNumbers;
        CellList allSeenCells;  // the other cells of its row, column and box

        bool HasNumber() const { return number != EMPTY; }
        // What may still go here: nothing once the cell is filled.
        NumberSet Candidates() const { return HasNumber() ? NumberSet() : possibleNumbers; }
    };

    struct Undo {
        enum class Type { CellNumber, RemovedPossibleNumber, AddPossibleNumber };

        Type type;
        int cellIndex;
        int number;  // for CellNumber, the cell's previous number
    };

    bool useLettersInsteadOfNumbers = false;

    // Makes this an empty board. Throws PuzzleError for a shape that the game cannot show.
    void Init(int newBoxRows, int newBoxCols);

    int Size() const { return size; }
    int CellCount() const { return size * size; }
    int GetBoxIndex(int row, int col) const { return cBoxes * (row / boxRows) + col / boxCols; }
    const Cell& At(int cellIndex) const { return cells[cellIndex]; }
    const Cell& At(int row, int col) const { return cells[row * size + col]; }
    const std::vector<CellList>& RowCells() const { return rowCells; }
    const std::vector<CellList>& ColCells() const { return colCells; }
    const std::vector<CellList>& BoxCells() const { return boxCells; }
    bool IsFull() const;
    // The empty cells with the fewest possible numbers; none on a full board.
    CellList MostConstrainedCells() const;

    void SetNumber(int row, int col, int number) { SetNumber(row * size + col, number); }
    void SetNumber(int cellIndex, int number);
    void RemovePossibleNumber(int cellIndex, int number);

    // Groups nest. EndUndo takes back everything done since the matching BeginUndo.
    void BeginUndo();
    void EndUndo();
    void ClearUndo();

    void SetSolvedState() { solvedState = Snapshot(); }
    void SetUnSolvedState() { unSolvedState = Snapshot(); }
    const std::vector<int>& SolvedState() const { return solvedState; }
    const std::vector<int>& UnSolvedState() const { return unSolvedState; }

    std::string ToString() const;
    std::string PrintPossibleNumbers() const;

private:
    void AddCell(int row, int col);
    CellList FindSeenCells(const Cell& cell) const;
    void StoreNumber(Cell& cell, int number);
    void GiveBack(int cellIndex, int number);
    void Record(Undo::Type type, int cellIndex, int number);
    void Restore(const Undo& undo);
    std::vector<int> Snapshot() const;
    std::string NumberText(int number) const;

    int size = 0;
    int boxRows = 0;
    int boxCols = 0;
    int cBoxes = 0;  // boxes side by side
    std::vector<Cell> cells;
    std::vector<CellList> rowCells, colCells, boxCells;
    std::vector<NumberSet> rowNumbers, colNumbers, boxNumbers;
    std::vector<int> solvedState, unSolvedState;
    std::vector<Undo> undoStack;
    std::vector<size_t> undoGroupStarts;
};

}  // namespace Pellorin::Sudoku
