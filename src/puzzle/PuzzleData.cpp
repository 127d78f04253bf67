/*
 * Runs one game on a board of stored values, with the player's entries laid over it. Init fills
 * the board, the editing methods change the entries, and GetCellType derives a cell's state afresh
 * from both, so no state has to be kept in step. Edits made between BeginUndo and EndUndo are
 * logged as one group, which UndoLastMove replays through the same editing methods. The completion
 * checks count unsolved cells and add to the score, which depends on the seconds played.
 */
#include "puzzle/PuzzleData.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "puzzle/CageLayout.h"
#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleFile.h"

namespace Pellorin::Sudoku {
namespace {

using Action = PuzzleData::UndoItem::Action;

// Awards shrink by a point for every so many seconds of play.
constexpr int SECONDS_PER_LOST_POINT = 35;
constexpr int NUMBER_POINTS = 28;
constexpr int MIN_NUMBER_POINTS = 1;

// A line earns the early award until EARLY_SECONDS, then the shrinking late one, which has no floor.
constexpr int EARLY_SECONDS = 105;
constexpr int EARLY_UNIT_POINTS = 35;
constexpr int LATE_UNIT_POINTS = 30;
constexpr int LINE_WEIGHT = 1;
constexpr int BOX_WEIGHT = 2;

constexpr int FAST_UNIT_SECONDS = 60;
// Keeps the integer arithmetic in range whatever time a save file claims.
constexpr float MAX_SCORED_SECONDS = 1e8f;

double NowToTheMillisecond() {
    constexpr double MILLISECONDS_PER_SECOND = 1000;
    // Rounds down: 12.3456 becomes 12345.6, then 12345, then 12.345.
    return std::floor(Machine().clock.UnixSeconds() * MILLISECONDS_PER_SECOND) / MILLISECONDS_PER_SECOND;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace

std::shared_ptr<PuzzleData> PuzzleData::FromFile(std::string_view fileText, int shiftAmount, std::string_view groupId) {
    auto puzzle = std::make_shared<PuzzleData>();
    try {
        puzzle->Init(fileText);
    } catch (const PuzzleError& error) {
        constexpr size_t QUOTED_LENGTH = 24;
        Log::Error("[PuzzleData] The \"{}\" puzzle that begins \"{}\" is malformed and was skipped: {}", groupId,
                   fileText.substr(0, QUOTED_LENGTH), error.what());
        return nullptr;
    }
    puzzle->shiftAmount = shiftAmount;
    puzzle->groupId = groupId;
    puzzle->startTime = NowToTheMillisecond();
    puzzle->killerArrayIndex = Machine().random.Range(0, CageLayout::LAYOUT_COUNT);
    return puzzle;
}

void PuzzleData::Init(std::string_view text) {
    // Parsing comes first because it is the step that refuses bad text; until it returns, nothing
    // in this object has changed.
    const PuzzleFile file = PuzzleFile::Parse(text);
    // RenewAgain passes a view of fileText itself, so the text is copied in full before the member
    // is overwritten.
    fileText = std::string(text);
    seed = file.seed;
    ResetBoard(file.boxRows, file.boxCols);
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            const PuzzleFile::Cell& cell = file.cells[row * boardSize + col];
            solvedState[row][col] = cell.value;
            if (cell.isGiven) defaultState[row][col] = cell.value;
        }
    }
}

void PuzzleData::ResetBoard(int newBoxRows, int newBoxCols) {
    boxRows = newBoxRows;
    boxCols = newBoxCols;
    boardSize = boxRows * boxCols;
    defaultState.assign(boardSize, std::vector<int>(boardSize, NO_NUMBER));
    solvedState.assign(boardSize, std::vector<int>(boardSize));
    cellDatas.assign(boardSize, std::vector<CellData>(boardSize));
    // The history goes with the board, since its items hold rows, columns and digits of the old
    // one.
    undoStack.clear();
}

void PuzzleData::RenewAgain() {
    Init(fileText);
    elapsedTime = 0;
    useNote = starScore = mistakes = 0;
    noteTimes = hintTimes = lineCompleteTimes = boxCompleteTimes = 0;
    startTime = NowToTheMillisecond();
}

PuzzleData::CellType PuzzleData::GetCellType(int row, int col) const {
    const CellData& cell = cellDatas[row][col];
    // Givens are tested first because their cellDatas entry holds no digit and would pass for a
    // blank.
    if (defaultState[row][col] != NO_NUMBER) return CellType::Clue;
    if (cell.placedNumber == NO_NUMBER) return CellType::Blank;
    if (cell.isHint) return CellType::Hint;
    return cell.placedNumber == GetCorrectNumber(row, col) ? CellType::Placed : CellType::Incorrect;
}

bool PuzzleData::IsFixed(int row, int col) const {
    const CellType type = GetCellType(row, col);
    return type == CellType::Clue || type == CellType::Hint;
}

int PuzzleData::GetNumber(int row, int col) const {
    return GetCellType(row, col) == CellType::Clue ? GetCorrectNumber(row, col) : cellDatas[row][col].placedNumber;
}

int PuzzleData::GetBoardNumber(int number) const {
    return ShownDigit(number, shiftAmount, boardSize);
}

bool PuzzleData::SetPlacedNumber(int row, int col, int number) {
    // The early return also serves undo: when replayed notes have already emptied the cell,
    // setting NO_NUMBER stops here and leaves those notes in place.
    if (GetCellType(row, col) == CellType::Clue || cellDatas[row][col].placedNumber == number) return false;
    RemoveAllNotes(row, col);
    ChangeNumber(row, col, number);
    return true;
}

void PuzzleData::RemoveNumbers(int row, int col) {
    RemoveAllNotes(row, col);
    if (!IsFixed(row, col)) ChangeNumber(row, col, NO_NUMBER);
}

void PuzzleData::ChangeNumber(int row, int col, int number) {
    int& placedNumber = cellDatas[row][col].placedNumber;
    if (placedNumber == number) return;
    AddUndoItem(Action::NumberChanged, row, col, placedNumber);
    placedNumber = number;
}

int PuzzleData::ShowHint(int row, int col) {
    if (IsFixed(row, col)) return NO_NUMBER;
    RemoveAllNotes(row, col);
    CellData& cell = cellDatas[row][col];
    cell.isHint = true;
    cell.placedNumber = GetCorrectNumber(row, col);

    // A later undo must not overwrite the hint, so the cell's items leave every recorded move,
    // including any note removals just logged.
    for (UndoGroup& group : undoStack) {
        std::erase_if(group, [&](const UndoItem& item) { return item.row == row && item.col == col; });
    }
    // A move that touched only this cell is now empty, and undoing it would use up a step without
    // changing anything.
    std::erase(undoStack, UndoGroup());
    ++hintTimes;
    return cell.placedNumber;
}

bool PuzzleData::ToggleNote(int row, int col, int number) {
    if (IsFixed(row, col)) return false;
    // One item serves both directions, since toggling the same note again reverses it. If the cell
    // holds a digit, ChangeNumber logs that digit after the note, the order that the replay needs.
    AddUndoItem(Action::NoteToggled, row, col, number);
    if (std::erase(cellDatas[row][col].notes, number) > 0) return false;
    ChangeNumber(row, col, NO_NUMBER);
    return AddNote(row, col, number);
}

bool PuzzleData::AddNote(int row, int col, int number) {
    std::vector<int>& notes = cellDatas[row][col].notes;
    if (IsFixed(row, col) || Contains(notes, number)) return false;
    notes.push_back(number);
    ++noteTimes;
    return true;
}

bool PuzzleData::RemoveNote(int row, int col, int number) {
    if (GetCellType(row, col) != CellType::Blank || std::erase(cellDatas[row][col].notes, number) == 0) return false;
    // Logged only after the erase has succeeded: an item for a note that was not there would make
    // undo add it.
    AddUndoItem(Action::NoteToggled, row, col, number);
    return true;
}

void PuzzleData::RemoveAllNotes(int row, int col) {
    // Walks a copy, because ToggleNote shrinks the cell's own list.
    const std::vector<int> notes = GetNotes(row, col);
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) ToggleNote(row, col, *note);
}

void PuzzleData::BeginUndo() {
    logUndos = true;
    undoStack.emplace_back();
}

void PuzzleData::EndUndo() {
    logUndos = false;
    // The stack can be empty here, since ShowHint may have erased the open group. A group without
    // items is dropped so that a move without effect leaves nothing to undo.
    if (!undoStack.empty() && undoStack.back().empty()) undoStack.pop_back();
}

// Records only while a move is open. Edits made at other times go through unlogged and cannot be
// undone.
void PuzzleData::AddUndoItem(Action action, int row, int col, int number) {
    if (logUndos && !undoStack.empty()) undoStack.back().push_back({action, row, col, number});
}

// Replaying a move from its first item to its last undoes it, because a cell's notes are recorded before its digit.
bool PuzzleData::UndoLastMove(std::vector<CellPosition>& changedCells) {
    changedCells.clear();
    if (undoStack.empty()) return false;
    const UndoGroup move = std::move(undoStack.back());
    undoStack.pop_back();
    // The replay uses the ordinary editing methods, which would otherwise log their steps into the
    // move before this one.
    logUndos = false;

    // Say digit 5 replaced the notes 1 and 2. The items are note 2, note 1 and the previous digit,
    // NO_NUMBER: the first toggle empties the cell and adds 2, the second adds 1, and the last
    // finds the digit already gone.
    for (const auto& [action, row, col, number] : move) {
        if (action == Action::NoteToggled) {
            ToggleNote(row, col, number);
        } else {
            SetPlacedNumber(row, col, number);
        }
        if (!Contains(changedCells, {row, col})) changedCells.push_back({row, col});
    }
    return true;
}

int PuzzleData::CountUnsolved(int firstRow, int firstCol, int rowCount, int colCount) const {
    int unsolved = 0;
    for (int row = firstRow; row < firstRow + rowCount; ++row) {
        for (int col = firstCol; col < firstCol + colCount; ++col) {
            const CellType type = GetCellType(row, col);
            // A wrong digit counts as unsolved, so a full board with one mistake is not complete.
            if (type == CellType::Blank || type == CellType::Incorrect) ++unsolved;
        }
    }
    return unsolved;
}

float PuzzleData::GetCompletePersent() const {
    const int cellCount = boardSize * boardSize;
    return static_cast<float>(cellCount - CountUnsolved(0, 0, boardSize, boardSize)) / static_cast<float>(cellCount);
}

bool PuzzleData::CheckBoard(std::vector<int>& numberCounts) const {
    numberCounts.assign(boardSize, 0);
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            // Shown digits start at 1 and the slots at 0, so a 9 is counted in slot 8. NO_NUMBER
            // has no slot and must be skipped.
            if (const int number = GetNumber(row, col); number != NO_NUMBER) ++numberCounts[number - 1];
        }
    }
    return CountUnsolved(0, 0, boardSize, boardSize) == 0;
}

// Scores on each call that finds the row complete, as no record is kept of rows that have scored.
// The caller decides when a row is due. CheckCol and CheckBox work the same way.
bool PuzzleData::CheckRow(int row, int) {
    if (CountUnsolved(row, 0, 1, boardSize) > 0) return false;
    addLineScore();
    return true;
}

bool PuzzleData::CheckCol(int col, int) {
    if (CountUnsolved(0, col, boardSize, 1) > 0) return false;
    addLineScore();
    return true;
}

bool PuzzleData::CheckBox(int sRow, int sCol, int) {
    // Steps back to the top left cell of the box: with boxes of 2 rows and 3 columns, cell (3, 4)
    // gives (3 - 1, 4 - 1) = (2, 3).
    if (CountUnsolved(sRow - sRow % boxRows, sCol - sCol % boxCols, boxRows, boxCols) > 0) return false;
    addBoxScore();
    return true;
}

int PuzzleData::WholeSeconds() const {
    return static_cast<int>(std::clamp(elapsedTime, 0.0f, MAX_SCORED_SECONDS));
}

int PuzzleData::UnitScore(int weight) const {
    const int lateSeconds = WholeSeconds() - EARLY_SECONDS;
    if (lateSeconds < 0) return weight * EARLY_UNIT_POINTS;
    // The weight is applied before the division, so a box loses points at twice the pace of a
    // line. At 123 seconds, 18 late, a line still earns 30 - 18 / 35 = 30, but a box 60 - 36 / 35
    // = 59.
    return weight * LATE_UNIT_POINTS - weight * lateSeconds / SECONDS_PER_LOST_POINT;
}

void PuzzleData::addNumScore(int num) {
    // At 70 seconds the factor is 28 - 2 = 26. From 945 seconds on it stays at 1.
    starScore += num * std::max(NUMBER_POINTS - WholeSeconds() / SECONDS_PER_LOST_POINT, MIN_NUMBER_POINTS);
}

void PuzzleData::addLineScore() {
    starScore += UnitScore(LINE_WEIGHT);
    if (WholeSeconds() < FAST_UNIT_SECONDS) ++lineCompleteTimes;
}

void PuzzleData::addBoxScore() {
    starScore += UnitScore(BOX_WEIGHT);
    if (WholeSeconds() < FAST_UNIT_SECONDS) ++boxCompleteTimes;
}

}  // namespace Pellorin::Sudoku
