/*
 * Turns the player's controls into moves on the puzzle and shows the outcome. A digit, a note or
 * an erasure opens an undo group, changes the puzzle's data and ends in FinishMove, which closes
 * the group, redraws the selected cell from the data, checks the board and asks for a save. Undo,
 * automatic notes and hints take paths of their own, but also change the data first and redraw
 * from it. A control asks TakesInput before anything else, because that call also ends a pause and
 * makes sure that there is a puzzle.
 */
#include <algorithm>

#include "framework/popup/PopupManager.h"
#include "framework/save/SaveManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/Platform.h"
#include "play/GameManager.h"
#include "play/board/BoardGrid.h"
#include "play/board/MoveCredits.h"
#include "play/board/NotesSwitch.h"
#include "play/board/NumberPad.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/PuzzleBoardCell.h"
#include "progression/currency/CurrencyManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

namespace {

using CellType = PuzzleData::CellType;

constexpr char SAW_HINT_TIP[] = "ShowHintUseTips";
constexpr Wait AUTO_NOTES_HIGHLIGHT_DELAY = Seconds(0.05f);

GameManager& Game() {
    return *GameManager::Instance();
}

void PlaySound(std::string_view id) {
    SoundManager::Instance()->Play(id);
}

bool CanHint(CellType type) {
    // A wrong entry counts as open too, since a hint may replace it.
    return type == CellType::Blank || type == CellType::Incorrect;
}

/// A hint holds the solution's digit, as a given and a right digit do.
bool HoldsItsSolution(CellType type) {
    return type == CellType::Clue || type == CellType::Placed || type == CellType::Hint;
}

}  // namespace

/// A solved board takes nothing while its wave runs, so that it is still solved when the win is counted.
bool PuzzleBoard::TakesInput() {
    if (!Game().IsPaused()) return activePuzzleData && !waves.IsBoardWaveRunning();
    // The tap that ends a pause is used up by it, and makes no move.
    Game().PressPauseGame(false);
    return false;
}

bool PuzzleBoard::HasSelection() const {
    return activePuzzleData && ValiableIndex(selected.row, selected.col, *activePuzzleData) >= 0;
}

CellType PuzzleBoard::TypeAt(CellPosition place) const {
    return activePuzzleData->GetCellType(place.row, place.col);
}

bool PuzzleBoard::CanChangeSelection() const {
    // HasSelection stands first, because TypeAt reads the puzzle without checking that there is
    // one or that the place is on it.
    return HasSelection() && TypeAt(selected) != CellType::Clue && TypeAt(selected) != CellType::Hint;
}

void PuzzleBoard::OnCellClicked(int, const std::any& data) {
    if (!TakesInput() || isShowHint) return;
    // The data must hold exactly a CellPosition, as any_cast throws on any other type.
    const auto [row, col] = std::any_cast<CellPosition>(data);
    SetCellsSelected(row, col);
}

// Digits.

void PuzzleBoard::OnNumberButtonClicked(int, const std::any& data) {
    // The int is the digit that NumberPad gave the key through SetData.
    if (TakesInput()) SetNumber(std::any_cast<int>(data));
}

void PuzzleBoard::SetNumber(int number) {
    if (!isNotesOn) return PlaceNumber(number);
    if (!CanEnter(number)) return;
    activePuzzleData->BeginUndo();
    PlaySound(activePuzzleData->ToggleNote(selected.row, selected.col, number) ? "number-placed" : "erased");
    FinishMove();
}

void PuzzleBoard::PlaceNumber(int number) {
    if (!CanEnter(number)) return;
    activePuzzleData->BeginUndo();
    // On false there is no score, mistake or sound, but FinishMove still runs, so that the undo
    // group is closed.
    if (activePuzzleData->SetPlacedNumber(selected.row, selected.col, number)) {
        // Comes after the digit is stored, because it looks at the type that the cell has now.
        RemoveNotesForPlacedNumber(selected, number);
        CheckUnits();
        JudgeEntry(number);
        // Waits for JudgeEntry, which may add to the score.
        ShowScore();
    }
    FinishMove();
}

bool PuzzleBoard::CanEnter(int number) const {
    if (!HasSelection()) {
        Log::Error("[PuzzleBoard] SetNumber(int number) : Could not set number.");
        return false;
    }
    if (number < 1 || number > activePuzzleData->boardSize) {
        Log::Error(
            "[PuzzleBoard] SetNumber(int number) : The given number is out of bounds for the board, number: {}, "
            "bounds:[1,{}]",
            number, activePuzzleData->boardSize);
        return false;
    }
    // A given or a hint is refused without a log entry, since pressing a key there is ordinary
    // play.
    return CanChangeSelection();
}

void PuzzleBoard::FinishMove() {
    activePuzzleData->EndUndo();
    // Draws the cell from the data, so the moves themselves need not touch its digit or notes.
    ResetCell(selected);
    UpdateSelectedCells();
    CheckBoard();
    SaveManager::SaveSoon();
}

void PuzzleBoard::JudgeEntry(int number) {
    // A mistake counts whether or not the settings show wrong digits as such.
    if (TypeAt(selected) == CellType::Incorrect) {
        PlaySound("number-incorrect");
        return Game().SetMistakes(Game().Mistakes() + 1);
    }
    activePuzzleData->addNumScore(number);
    MoveCredits::CorrectDigit(number);
    PlaySound("number-placed");
    Game().ShowAutoCompleteButton();
}

void PuzzleBoard::RemoveNotesForPlacedNumber(CellPosition place, int number) {
    // A wrong digit leaves the notes alone only when it is shown as wrong. With that setting off
    // it clears them as a right one would, since untouched notes would give it away.
    const bool isMarkedWrong = Game().ShowIncorrectNumbers() && TypeAt(place) == CellType::Incorrect;
    if (!Game().RemoveNumbersFromNotes() || isMarkedWrong) return;
    for (const CellPosition peer : UnitsOf(*activePuzzleData, place)) {
        // The view drops a note only where the puzzle has really dropped one.
        if (activePuzzleData->RemoveNote(peer.row, peer.col, number)) view.grid->At(peer).RemoveNote(number);
    }
}

void PuzzleBoard::CheckUnits() {
    PuzzleData& puzzle = *activePuzzleData;
    const auto celebrate = [&](BoardWaves::Unit unit, const std::vector<CellPosition>& places) {
        waves.Start(unit, places);
        MoveCredits::CompletedUnit(unit, puzzle);
    };
    // The reset comes before the new waves, and the board's own wave later still, from CheckBoard
    // in FinishMove.
    waves.Reset(ActiveCells());
    // One digit can complete its box, row and column together, and each then gets its own wave and
    // credit.
    if (puzzle.CheckBox(selected.row, selected.col)) celebrate(BoardWaves::Unit::Box, BoxOf(puzzle, selected));
    if (puzzle.CheckRow(selected.row)) celebrate(BoardWaves::Unit::Row, RowOf(puzzle, selected));
    if (puzzle.CheckCol(selected.col)) celebrate(BoardWaves::Unit::Column, ColumnOf(puzzle, selected));
}

void PuzzleBoard::CheckBoard() {
    std::vector<int> numberCounts;
    // This call also fills the counts that the number pad needs below.
    if (activePuzzleData->CheckBoard(numberCounts)) waves.StartBoardWave();
    if (Game().HideAllPlacedNumbers()) view.numberPad->HideUsedUp(numberCounts);
}

void PuzzleBoard::Erase() {
    if (!TakesInput() || !CanChangeSelection()) return;
    activePuzzleData->BeginUndo();
    activePuzzleData->RemoveNumbers(selected.row, selected.col);
    FinishMove();
    PlaySound("erased");
}

void PuzzleBoard::Undo() {
    std::vector<CellPosition> changedCells;
    // TakesInput has to stand first, as the puzzle is used right after it. An empty list leaves no
    // cell to redraw or select.
    if (!TakesInput() || !activePuzzleData->UndoLastMove(changedCells) || changedCells.empty()) return;
    for (const CellPosition place : changedCells) ResetCell(place);
    SetCellsSelected(changedCells.front().row, changedCells.front().col);
    // Counts the digits again, so that a key whose digit is no longer used up can come back.
    CheckBoard();
    SaveManager::SaveSoon();
    PlaySound("erased");
}

// Notes.

void PuzzleBoard::ToggleNotes() {
    if (!TakesInput()) return;
    ToggleNotes(!isNotesOn);
    // Read after the switch, so the event carries the new state.
    AnalyticsHelper::Event("USE_NOTE_EVENT", "SWITCH", isNotesOn ? "ON" : "OFF");
    Game().RecordNoteUse();
}

void PuzzleBoard::ToggleNotes(bool isNoteOn) {
    isNotesOn = isNoteOn;
    view.notesSwitch->Show(isNotesOn);
}

void PuzzleBoard::AutoShowNotes() {
    // The spending comes last, so a tap that only ends a pause costs nothing.
    if (!TakesInput() || !CurrencyManager::Instance()->TrySpend(CurrencyManager::AUTO_NOTES, 1)) return;
    AnalyticsHelper::Event("AUTO_NOTES_USE_SUC");
    MoveCredits::AutoNotes();
    NoteEveryCandidate();
    SaveManager::SaveSoon();
    PlaySound("number-placed");
    StartRoutine(UpdateSelectedCellsSoon());
}

void PuzzleBoard::NoteEveryCandidate() {
    PuzzleData& puzzle = *activePuzzleData;
    const std::vector<CellPosition> places = AllCellsOf(puzzle);
    for (const CellPosition place : places) {
        if (TypeAt(place) != CellType::Blank) continue;
        // Each blank cell first gets every digit, whatever stands around it.
        for (int digit = 1; digit <= puzzle.boardSize; ++digit) puzzle.AddNote(place.row, place.col, digit);
    }
    for (const CellPosition place : places) {
        // Runs once all the notes are in, or blanks filled later would get the digits back. While
        // the setting for removing notes is on, a 5 takes the 5 out of every cell that shares a
        // unit with it. Wrong digits are passed over, since they could strike out a note that is
        // right.
        if (HoldsItsSolution(TypeAt(place))) RemoveNotesForPlacedNumber(place, puzzle.GetNumber(place.row, place.col));
    }
    for (const CellPosition place : places) ResetCell(place);
}

Routine PuzzleBoard::UpdateSelectedCellsSoon() {
    co_await AUTO_NOTES_HIGHLIGHT_DELAY;
    UpdateSelectedCells();
}

// Hints.

void PuzzleBoard::Hint() {
    // The order matters: a press that ends a pause, shows the tip or finds no cell to fill returns
    // before a hint is spent.
    if (!TakesInput() || isShowHint || ShowHintTipOnce() || !SelectCellForHint()) return;
    if (!CurrencyManager::Instance()->TrySpend(CurrencyManager::HINTS, 1)) return;
    AnalyticsHelper::Event("USE_HINT_SUC");
    // While this is true, taps on cells and further presses of the hint button do nothing.
    isShowHint = Game().EnableSmartReminder();
    if (!isShowHint) return HintHandle();
    PopupManager::Instance()->Show("smartReminderPopup", PopupData(this),
                                   Guard(*this, [this](bool cancelled, const PopupData&) {
                                       if (cancelled) HintHandle();
                                   }));
}

bool PuzzleBoard::ShowHintTipOnce() {
    const bool isDue = Game().EnableSmartReminder() && Machine().preferences.GetInt(SAW_HINT_TIP) == 0;
    // The first press shows the tip and stops there. The next one finds the preference set, hides
    // the tip and goes on to the hint.
    view.hintUseTips->SetActive(isDue);
    if (isDue) Machine().preferences.SetInt(SAW_HINT_TIP, 1);
    return isDue;
}

/// From a given or a hint, moves to the first open cell of the lowest row that has one. False when none has.
bool PuzzleBoard::SelectCellForHint() {
    if (!HasSelection()) selected = {0, 0};
    // A selection that can be changed ends the loop before its first pass and is kept. Otherwise a
    // board of 9 is searched from row 8 up to row 0, until a row has an open cell.
    for (int row = activePuzzleData->boardSize - 1; row >= 0 && !CanChangeSelection(); --row) {
        const std::vector<CellPosition> places = RowOf(*activePuzzleData, {row, 0});
        const auto open = std::ranges::find_if(places, [this](CellPosition place) { return CanHint(TypeAt(place)); });
        if (open != places.end()) selected = *open;
    }
    UpdateSelectedCells();
    return CanChangeSelection();
}

void PuzzleBoard::HintHandle() {
    // Stands before the early return, so that a walkthrough's frames go even when there is no cell
    // to fill.
    view.grid->ForEachCell([](PuzzleBoardCell& cell) {
        cell.HideSmartReminderBorders(false);
        cell.ShowNote(true);
    });
    if (!CanChangeSelection()) return UpdateSelectedCells();
    // ShowHint is an argument here and so runs first. The cell is already filled when its type is
    // read for the notes.
    RemoveNotesForPlacedNumber(selected, activePuzzleData->ShowHint(selected.row, selected.col));
    ResetCell(selected);
    UpdateSelectedCells();
    // A hint can fill the last open cell, so the board is checked as after any move.
    CheckBoard();
    SaveManager::SaveSoon();
    MoveCredits::Hint();
    PlaySound("hint-placed");
}

}  // namespace Pellorin::Sudoku
