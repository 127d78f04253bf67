// The half of PuzzleData that writes and reads its save record.
#include "platform/Json.h"
#include "platform/Log.h"
#include "puzzle/CageLayout.h"
#include "puzzle/PuzzleData.h"
#include "puzzle/PuzzleError.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/PuzzleText.h"

namespace Pellorin::Sudoku {
namespace {

using PuzzleText::RequireInRange;
using UndoGroup = PuzzleData::UndoGroup;
using UndoItem = PuzzleData::UndoItem;

Json SaveUndoStack(const std::vector<UndoGroup>& undoStack) {
    Json groups = Json::Array();
    for (const UndoGroup& group : undoStack) {
        Json items = Json::Array();
        for (const auto& [action, row, col, number] : group) {
            // ReadUndoItem reads the action back as the enumerator's number, so reordering Action
            // would change the meaning of existing saves.
            items.Add(Json::Object({{"action", action}, {"row", row}, {"col", col}, {"number", number}}));
        }
        groups.Add(std::move(items));
    }
    return groups;
}

// NO_NUMBER passes as it is, while 0 is refused: on a 9x9 board the accepted values are -1 and 1
// to 9.
int ReadDigitOrNone(const Json& saved, int boardSize, std::string_view what) {
    const int digit = saved.AsInt();
    return digit == PuzzleData::NO_NUMBER ? digit : RequireInRange(digit, 1, boardSize, what);
}

// Unlike a placed digit, a note has no empty form, so NO_NUMBER is refused here.
int ReadNote(const Json& saved, int boardSize) {
    return RequireInRange(saved.AsInt(), 1, boardSize, "a note");
}

PuzzleData::CellData ReadCellData(const Json& saved, int boardSize) {
    PuzzleData::CellData cell;
    cell.placedNumber = ReadDigitOrNone(saved["placedNumber"], boardSize, "a placed digit");
    cell.isHint = saved["isHint"].AsBool();
    for (const Json& note : saved["notes"].Items()) cell.notes.push_back(ReadNote(note, boardSize));
    return cell;
}

UndoItem ReadUndoItem(const Json& saved, int boardSize) {
    // Must name the last enumerator, or records with a newer action would be refused.
    constexpr int LAST_ACTION = static_cast<int>(UndoItem::Action::NoteToggled);
    UndoItem item;
    // The number is checked before it becomes an Action, and the action is read first because it
    // decides how the item's number is checked.
    item.action = UndoItem::Action(RequireInRange(saved["action"].AsInt(), 0, LAST_ACTION, "an undo action"));
    // UndoLastMove indexes the grids with the row and column unchecked, so they have to be on the
    // board from the start.
    item.row = RequireInRange(saved["row"].AsInt(), 0, boardSize - 1, "an undo row");
    item.col = RequireInRange(saved["col"].AsInt(), 0, boardSize - 1, "an undo column");
    // A changed digit may be NO_NUMBER, which means that the cell was empty before the move. A
    // toggled note must be a real digit.
    item.number = item.action == UndoItem::Action::NoteToggled
                      ? ReadNote(saved["number"], boardSize)
                      : ReadDigitOrNone(saved["number"], boardSize, "an undo digit");
    return item;
}

std::vector<UndoGroup> ReadUndoStack(const Json& saved, int boardSize) {
    std::vector<UndoGroup> undoStack;
    for (const Json& savedGroup : saved.Items()) {
        // The reference stays valid while the group is filled, because the outer vector grows only
        // on the next round.
        UndoGroup& group = undoStack.emplace_back();
        for (const Json& savedItem : savedGroup.Items()) group.push_back(ReadUndoItem(savedItem, boardSize));
    }
    return undoStack;
}

// Records from before there was a start time have no counters either.
void ReadCounters(const Json& saveData, PuzzleData& puzzle) {
    // Returning early leaves the start time and the counters at the zeros of a new PuzzleData.
    if (!saveData.Has("startTime")) return;
    puzzle.startTime = saveData["startTime"].AsDouble();
    puzzle.noteTimes = saveData["noteTimes"].AsInt();
    puzzle.hintTimes = saveData["hintTimes"].AsInt();
    puzzle.lineCompleteTimes = saveData["lineCompleteTimes"].AsInt();
    puzzle.boxCompleteTimes = saveData["boxCompleteTimes"].AsInt();
}

// Rebuilds a puzzle file from the grids, which must be filled by now. It writes stored values, not
// shown digits, so the shift is not applied a second time when the text is parsed again.
PuzzleFile FileFromGivens(const PuzzleData& puzzle) {
    PuzzleFile file{puzzle.seed, puzzle.boxRows, puzzle.boxCols};
    for (int row = 0; row < puzzle.boardSize; ++row) {
        for (int col = 0; col < puzzle.boardSize; ++col) {
            // Cells are added row by row, the order in which Init looks them up as row * boardSize
            // + col.
            file.cells.push_back(
                {puzzle.solvedState[row][col], puzzle.defaultState[row][col] != PuzzleData::NO_NUMBER});
        }
    }
    return file;
}

}  // namespace

// The keys must match those that ReadRecord, ReadCounters and ReadCells look up. The board size is
// left out, since ResetBoard works it out from the box sides. The two whole grids are written as
// well, but reading takes their values from savedCells.
Json PuzzleData::Save() const {
    return Json::Object({
        {"seed", seed},
        {"boxRows", boxRows},
        {"boxCols", boxCols},
        {"shiftAmount", shiftAmount},
        {"elapsedTime", elapsedTime},
        {"defaultState", defaultState},
        {"solvedState", solvedState},
        {"groupId", groupId},
        {"isOver", isOver},
        {"savedCells", SaveCells()},
        {"savedUndoStack", SaveUndoStack(undoStack)},
        {"fileText", fileText},
        {"mistakes", mistakes},
        {"useNote", useNote},
        {"starScore", starScore},
        {"startTime", startTime},
        {"noteTimes", noteTimes},
        {"hintTimes", hintTimes},
        {"lineCompleteTimes", lineCompleteTimes},
        {"boxCompleteTimes", boxCompleteTimes},
        {"killerArrayIndex", killerArrayIndex},
    });
}

Json PuzzleData::SaveCells() const {
    // No coordinates are written: a cell's place in the array is its position, so on a 9x9 board
    // entry 40 is row 4, column 4.
    Json cells = Json::Array();
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            const CellData& cell = cellDatas[row][col];
            cells.Add(Json::Object({
                {"defaultState", defaultState[row][col]},
                {"solvedState", solvedState[row][col]},
                {"placedNumber", cell.placedNumber},
                {"isHint", cell.isHint},
                {"notes", cell.notes},
            }));
        }
    }
    return cells;
}

std::shared_ptr<PuzzleData> PuzzleData::FromSave(const Json& saveData) {
    auto puzzle = std::make_shared<PuzzleData>();
    return puzzle->LoadSave(saveData) ? puzzle : nullptr;
}

bool PuzzleData::LoadSave(const Json& saveData) {
    // ReadRecord builds a separate puzzle, and the assignment happens only once the whole record
    // has passed. A PuzzleError from any step therefore leaves this object as it was. Other
    // exceptions are not caught here.
    try {
        *this = ReadRecord(saveData);
        return true;
    } catch (const PuzzleError& error) {
        Log::Error("[PuzzleData] A saved \"{}\" puzzle is damaged and was dropped: {}", saveData["groupId"].AsString(),
                   error.what());
        return false;
    }
}

PuzzleData PuzzleData::ReadRecord(const Json& saveData) {
    PuzzleData puzzle;
    // The shape is checked before ResetBoard, which allocates grids of that size. The board size
    // it sets is then the bound for the digits, rows and columns read below, so this has to come
    // first.
    RequireBoxShape(saveData["boxRows"].AsInt(), saveData["boxCols"].AsInt());
    puzzle.ResetBoard(saveData["boxRows"].AsInt(), saveData["boxCols"].AsInt());
    puzzle.seed = saveData["seed"].AsInt();
    puzzle.shiftAmount = saveData["shiftAmount"].AsInt();
    puzzle.elapsedTime = saveData["elapsedTime"].AsFloat();
    puzzle.groupId = saveData["groupId"].AsString();
    puzzle.isOver = saveData["isOver"].AsBool();
    puzzle.mistakes = saveData["mistakes"].AsInt();
    puzzle.useNote = saveData["useNote"].AsInt();
    puzzle.starScore = saveData["starScore"].AsInt();
    // The accepted range, 0 to 39, matches the number of layouts that CageLayoutSet insists on.
    puzzle.killerArrayIndex =
        RequireInRange(saveData["killerArrayIndex"].AsInt(), 0, CageLayout::LAYOUT_COUNT - 1, "the cage layout");
    ReadCounters(saveData, puzzle);
    puzzle.ReadCells(saveData["savedCells"]);
    puzzle.undoStack = ReadUndoStack(saveData["savedUndoStack"], puzzle.boardSize);
    // Comes last because a record without a text has one built from the box shape, seed and cells
    // read above.
    puzzle.ReadFileText(saveData["fileText"].AsString());
    return puzzle;
}

void PuzzleData::ReadCells(const Json& savedCells) {
    // Checked before any cell is indexed; a 9x9 board needs 81. Surplus cells are ignored.
    if (savedCells.Count() < boardSize * boardSize) {
        throw PuzzleError(fmt::format("it has {} cells, but needs {}", savedCells.Count(), boardSize * boardSize));
    }
    for (int row = 0; row < boardSize; ++row) {
        for (int col = 0; col < boardSize; ++col) {
            const Json& saved = savedCells[row * boardSize + col];
            // Stored values run from 0 to 8 on a 9x9 board, and -1 marks a cell that is not given.
            // GetCellType and FileFromGivens only ask whether this is NO_NUMBER; the digit itself
            // comes from solvedState.
            defaultState[row][col] = RequireInRange(saved["defaultState"].AsInt(), NO_NUMBER, boardSize - 1, "a given");
            solvedState[row][col] = RequireInRange(saved["solvedState"].AsInt(), 0, boardSize - 1, "a solution value");
            cellDatas[row][col] = ReadCellData(saved, boardSize);
        }
    }
}

// Renewing the puzzle parses this text, so it is checked now, and made from the givens where the record has none.
void PuzzleData::ReadFileText(std::string text) {
    fileText = text.empty() ? FileFromGivens(*this).ToText() : std::move(text);
    const PuzzleFile file = PuzzleFile::Parse(fileText);
    // Init takes its box shape from the file, so a mismatch would change the board on renewal.
    // Comparing both sides matters: boxes of 2x3 and 3x2 both make a 6x6 board, but group its
    // cells differently.
    if (file.boxRows != boxRows || file.boxCols != boxCols) throw PuzzleError("its puzzle file is of another size");
}

}  // namespace Pellorin::Sudoku
