#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Json;

namespace Pellorin::Sudoku {

// The whole state of one game: the puzzle, the player's entries, the undo history, the score and the counters.
// Rows and columns count from 0. Every digit taken or returned is the shown digit, from 1 to the board size.
class PuzzleData {
public:
    // Stands for "no digit" wherever a digit or a stored value is expected.
    static constexpr int NO_NUMBER = -1;

    enum class CellType { Clue, Blank, Placed, Hint, Incorrect };

    struct CellData {
        int placedNumber = NO_NUMBER;  // by the player or a hint; a given has none
        bool isHint = false;
        std::vector<int> notes;  // in the order they were added
    };

    struct UndoItem {
        enum class Action { NumberChanged, NoteToggled };

        Action action = Action::NumberChanged;
        int row = 0;
        int col = 0;
        int number = NO_NUMBER;  // the cell's previous digit, or the note that was toggled

        bool operator==(const UndoItem&) const = default;
    };
    using UndoGroup = std::vector<UndoItem>;

    struct CellPosition {
        int row = 0;
        int col = 0;

        bool operator==(const CellPosition&) const = default;
    };

    template <class T>
    using Grid = std::vector<std::vector<T>>;

    // Both log an error and return nothing when their input cannot be used.
    static std::shared_ptr<PuzzleData> FromFile(std::string_view fileText, int shiftAmount, std::string_view groupId);
    static std::shared_ptr<PuzzleData> FromSave(const Json& saveData);

    // Takes the board from a puzzle file, with nothing entered. Throws PuzzleError, unchanged, for a malformed one.
    void Init(std::string_view text);
    // Restarts the same puzzle with the same digits and cages. Leaves `isOver` as it is.
    void RenewAgain();

    Json Save() const;
    // A damaged record is logged and refused whole: the result is false and nothing changes.
    bool LoadSave(const Json& saveData);

    const std::string& FileText() const { return fileText; }
    // The first cage layout that is tried for this puzzle.
    int KillerArrayIndex() const { return killerArrayIndex; }

    CellType GetCellType(int row, int col) const;
    // The digit that the cell shows, or NO_NUMBER.
    int GetNumber(int row, int col) const;
    int GetCorrectNumber(int row, int col) const { return GetBoardNumber(solvedState[row][col]); }
    int GetClueNum(int row, int col) const { return GetCorrectNumber(row, col); }
    // The digit shown for a stored value.
    int GetBoardNumber(int number) const;
    std::vector<int> GetNotes(int row, int col) const { return cellDatas[row][col].notes; }

    // False when nothing changed.
    bool SetPlacedNumber(int row, int col, int number);
    // Erases the notes and the player's digit. Givens and hints stay.
    void RemoveNumbers(int row, int col);
    // Fills the cell for good, beyond the reach of undo. Returns its digit, or NO_NUMBER for a given or a hint.
    int ShowHint(int row, int col);

    // True when the note was added. Adding one to a filled cell empties the cell.
    bool ToggleNote(int row, int col, int number);
    // Cannot be undone. True when the note was added.
    bool AddNote(int row, int col, int number);
    // True when the cell is blank and had the note.
    bool RemoveNote(int row, int col, int number);
    void RemoveAllNotes(int row, int col);

    // What is done between these two is one move, and is undone as one.
    void BeginUndo();
    void EndUndo();
    void AddUndoItem(UndoItem::Action action, int row, int col, int number);
    // False when there is no move to take back.
    bool UndoLastMove(std::vector<CellPosition>& changedCells);

    // The share of the cells that hold their correct digit; 1 when solved.
    float GetCompletePersent() const;
    // True when solved. `numberCounts[digit - 1]` becomes how often the digit shows, rightly or wrongly.
    bool CheckBoard(std::vector<int>& numberCounts) const;
    // True when the unit is complete, which then scores. CheckBox takes any cell of the box.
    bool CheckRow(int row, int num = 0);
    bool CheckCol(int col, int num = 0);
    bool CheckBox(int sRow, int sCol, int num = 0);

    void addNumScore(int num);
    void addLineScore();
    void addBoxScore();
    int GetNewScore() const { return starScore; }

    int seed = 0;
    int boxRows = 0;
    int boxCols = 0;
    int boardSize = 0;
    int shiftAmount = 0;    // relabels the digits, so that a replayed file looks new
    float elapsedTime = 0;  // seconds of play
    std::string groupId;
    bool isOver = true;  // false only from when the game is played until it is won or lost
    int mistakes = 0;
    int useNote = 0;  // 1 once notes mode has been switched on
    int starScore = 0;
    double startTime = 0;  // seconds since 1970
    int noteTimes = 0;
    int hintTimes = 0;
    int lineCompleteTimes = 0;  // these two count only the first minute
    int boxCompleteTimes = 0;
    Grid<int> defaultState;  // the stored value of each given, NO_NUMBER elsewhere
    Grid<int> solvedState;   // stored values: counted from 0, before the shift
    Grid<CellData> cellDatas;
    std::vector<UndoGroup> undoStack;  // newest last

private:
    static PuzzleData ReadRecord(const Json& saveData);
    void ReadCells(const Json& savedCells);
    void ReadFileText(std::string text);
    Json SaveCells() const;

    void ResetBoard(int newBoxRows, int newBoxCols);
    bool IsFixed(int row, int col) const;
    void ChangeNumber(int row, int col, int number);
    int CountUnsolved(int firstRow, int firstCol, int rowCount, int colCount) const;
    int WholeSeconds() const;
    int UnitScore(int weight) const;

    bool logUndos = false;
    std::string fileText;
    int killerArrayIndex = 0;
};

}  // namespace Pellorin::Sudoku
