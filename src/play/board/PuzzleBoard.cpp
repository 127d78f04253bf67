/*
 * Keeps the board's picture in step with the active puzzle. Setup stores the puzzle and calls
 * Rebuild, which fills the number pad, lays out the grid and draws each cell from the puzzle's
 * data through ResetCell. A change of settings or theme takes the same path. OnUpdate moves the
 * waves on, and a true result from their step is what reports the puzzle as completed.
 */
#include "play/board/PuzzleBoard.h"

#include "engine/ui/Text.h"
#include "framework/Edition.h"
#include "framework/sound/SoundManager.h"
#include "framework/theme/ThemeManager.h"
#include "play/GameManager.h"
#include "play/board/BoardGrid.h"
#include "play/board/BoardHighlights.h"
#include "play/board/BoardOpening.h"
#include "play/board/NumberPad.h"
#include "play/board/PuzzleBoardCell.h"
#include "play/killer/KillerSudokuManager.h"

namespace Pellorin::Sudoku {

namespace {

using CellType = PuzzleData::CellType;

void ColorDigit(PuzzleBoardCell& cell, CellType type) {
    if (type == CellType::Clue) return cell.SetTextClue();
    if (type == CellType::Hint) return cell.SetTextHint();
    // With the setting off, a wrong digit falls through to the colour of a placed one, so its
    // colour does not give it away.
    if (type == CellType::Incorrect && GameManager::Instance()->ShowIncorrectNumbers()) return cell.SetTextIncorrect();
    cell.SetTextPlaced();
}

}  // namespace

void PuzzleBoard::Initialize() {
    GameManager::Instance()->OnGameSettingChanged.Subscribe(*this, [this](const std::string&) { Rebuild(); });
    ThemeManager::Instance()->OnThemeChanged.Subscribe(*this, &PuzzleBoard::Rebuild);
}

void PuzzleBoard::Setup(std::shared_ptr<PuzzleData> puzzleData) {
    activePuzzleData = std::move(puzzleData);
    // A running opening ends here, so that the action of an earlier puzzle does not run on this
    // one.
    opening.Stop();
    view.opening->ShowAll();
    view.hintUseTips->SetActive(false);
    Rebuild();
}

void PuzzleBoard::SetupWithoutPlay(std::shared_ptr<PuzzleData> puzzleData) {
    activePuzzleData = std::move(puzzleData);
    // Goes past Rebuild, since a board that is only looked at has no number pad or score to fill.
    LayOutCells(false, [](int, const std::any&) {});
}

void PuzzleBoard::SetIsKiller(bool killer) {
    isKiller = killer || IsKillerEdition();
}

const BoardCells& PuzzleBoard::ActiveCells() const {
    return view.grid->Cells();
}

void PuzzleBoard::Rebuild() {
    // The events that Initialize subscribes to may come before the first puzzle does.
    if (!activePuzzleData) return;
    view.numberPad->Setup(activePuzzleData->boardSize, Bind(*this, &PuzzleBoard::OnNumberButtonClicked));
    LayOutCells(GameManager::Instance()->LiveModeOpen(), Bind(*this, &PuzzleBoard::OnCellClicked));
    // CheckBoard below may start the board's wave at once, so the waves are reset before it.
    waves.Reset(ActiveCells());
    SetCellsSelected(0, 0);
    // Keeps a pause in force when the settings or the theme change during it.
    Conceal(isConcealed);
    ShowScore();
    CheckBoard();
}

void PuzzleBoard::LayOutCells(bool withIndexBars, const std::function<void(int, const std::any&)>& onCellClicked) {
    const PuzzleData& puzzle = *activePuzzleData;
    view.grid->LayOut(puzzle, withIndexBars, onCellClicked);
    if (isKiller) view.grid->DrawCages(KillerSudokuManager::Instance()->CagesFor(puzzle), puzzle);
    for (const CellPosition place : AllCellsOf(puzzle)) ResetCell(place);
}

void PuzzleBoard::ResetCell(CellPosition place) {
    const auto [row, col] = place;
    PuzzleBoardCell& cell = view.grid->At(place);
    cell.RemoveAllNotes();
    const CellType type = activePuzzleData->GetCellType(row, col);
    ColorDigit(cell, type);
    // Notes are drawn in a blank cell only.
    if (type != CellType::Blank) return cell.SetNumber(activePuzzleData->GetNumber(row, col));
    cell.SetBlank();
    for (const int note : activePuzzleData->GetNotes(row, col)) cell.AddNote(note);
}

void PuzzleBoard::ShowScore() {
    view.starScore->SetText(std::to_string(activePuzzleData->starScore));
}

void PuzzleBoard::ReadyToPlayAmin(Action action) {
    opening.Stop();
    opening = StartRoutine(view.opening->Play([this, action = std::move(action)] {
        SetCellsSelected(0, 0);
        if (action) action();
    }));
}

void PuzzleBoard::Conceal(bool conceal) {
    isConcealed = conceal;
    view.grid->ForEachCell([conceal](PuzzleBoardCell& cell) {
        cell.SetNumTextVisible(!conceal);
        cell.SetNotesVisible(!conceal);
    });
    // The selection itself is kept during a pause, and is painted again when the pause ends.
    UpdateSelectedCells();
}

void PuzzleBoard::SetCellsSelected(int row, int col) {
    selected = {row, col};
    UpdateSelectedCells();
}

void PuzzleBoard::UpdateSelectedCells() {
    if (isConcealed || !HasSelection()) return view.grid->ForEachCell(&PuzzleBoardCell::SetUnselected);
    ShowSelection(*view.grid, *activePuzzleData, selected);
}

void PuzzleBoard::HighlightNote(int number) {
    MarkNotes(*view.grid, number);
}

void PuzzleBoard::OnUpdate() {
    if (!waves.IsRunning()) return;
    Engine::Current().KeepAwake();
    // Step is called on even frames only, which halves the pace of the waves. The screen is kept
    // awake on the odd ones too.
    if (Time::FrameCount() % 2 != 0 || !waves.Step(selected)) return;
    GameManager::Instance()->ActivePuzzleCompleted();
    SoundManager::Instance()->Play("puzzle-complete");
}

}  // namespace Pellorin::Sudoku
