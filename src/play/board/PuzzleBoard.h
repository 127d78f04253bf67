#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "play/board/BoardWaves.h"

namespace Pellorin::Sudoku {

class BoardGrid;
class BoardOpening;
class NotesSwitch;
class NumberPad;

/// Shows a puzzle, and turns the player's taps into moves. Its node is the square of cells, centred in its parent.
/// Setting up is in PuzzleBoard.cpp, the moves are in PuzzleBoardMoves.cpp.
class PuzzleBoard final : public Component {
public:
    /// A board that is only looked at has nothing but the grid.
    struct View {
        BoardGrid* grid = nullptr;
        NumberPad* numberPad = nullptr;
        BoardOpening* opening = nullptr;
        NotesSwitch* notesSwitch = nullptr;
        Text* starScore = nullptr;
        /// Explains smart hints, at the first press of the hint button.
        Node* hintUseTips = nullptr;
    };

    explicit PuzzleBoard(View view) : view(view) {}

    // For the game manager.
    /// From now on the board follows the settings and the theme.
    void Initialize();
    void Setup(std::shared_ptr<PuzzleData> puzzleData);
    /// Whether `Setup` draws cages. Always so in the Killer edition.
    bool IsKiller() const { return isKiller; }
    void SetIsKiller(bool killer);
    /// Plays the opening animation, and then the action. `StopAllRoutines` and the next `Setup` end it without.
    void ReadyToPlayAmin(Action action);
    /// Hide the digits and notes, and show them again.
    void PauseGame() { Conceal(true); }
    void ResumeGame() { Conceal(false); }
    /// Sets notes mode silently.
    void ToggleNotes(bool isNoteOn);
    void SetCellsSelected(int row, int col);
    /// Enters the digit into the selected cell, or in notes mode toggles its note.
    void SetNumber(int number);
    /// Enters the digit, in notes mode too.
    void PlaceNumber(int number);

    // For a picture of a puzzle: see `BuildDisplayBoard`.
    /// Such a board follows nothing, and its cells are made on first use.
    void InitializeWithouPlay() {}
    void SetupWithoutPlay(std::shared_ptr<PuzzleData> puzzleData);

    // The player's controls. During a pause, each only resumes the game.
    void OnCellClicked(int index, const std::any& data);
    void OnNumberButtonClicked(int index, const std::any& data);
    void ToggleNotes();
    void AutoShowNotes();
    void Undo();
    void Erase();
    void Hint();

    // For the smart hints, whose popup is given a `PuzzleBoard*`.
    const std::shared_ptr<PuzzleData>& ActivePuzzleData() const { return activePuzzleData; }
    const BoardCells& ActiveCells() const;
    template <class Walkthrough>
    void SetupSmartReminder(Walkthrough& smartReminder) {
        smartReminder.Setup(activePuzzleData, ActiveCells(), *this);
    }
    /// Cells take no taps meanwhile.
    bool IsShowHint() const { return isShowHint; }
    void SetIsShowHint(bool showing) { isShowHint = showing; }
    /// (-1, -1) when there is none.
    CellPosition SelectedCell() const { return selected; }
    void SetCellSelectedWithouUpdate(int row, int col) { selected = {row, col}; }
    /// Marks every note of this digit; -1 clears the marks.
    void HighlightNote(int number);
    /// Clears a walkthrough's colours and frames away, and fills the selected cell unless it is a given or a hint.
    void HintHandle();

private:
    static constexpr CellPosition NO_SELECTION{-1, -1};

    void OnUpdate() override;
    void Rebuild();
    void LayOutCells(bool withIndexBars, const std::function<void(int, const std::any&)>& onCellClicked);
    void ResetCell(CellPosition place);
    void Conceal(bool conceal);
    void UpdateSelectedCells();
    void ShowScore();

    bool TakesInput();
    bool HasSelection() const;
    PuzzleData::CellType TypeAt(CellPosition place) const;
    /// Whether a cell is selected that is neither a given nor a hint.
    bool CanChangeSelection() const;
    bool CanEnter(int number) const;
    /// Closes the undo group, and shows what has become of the selected cell.
    void FinishMove();
    void JudgeEntry(int number);
    void RemoveNotesForPlacedNumber(CellPosition place, int number);
    void CheckUnits();
    void CheckBoard();
    void NoteEveryCandidate();
    Routine UpdateSelectedCellsSoon();
    bool ShowHintTipOnce();
    bool SelectCellForHint();

    View view;
    std::shared_ptr<PuzzleData> activePuzzleData;
    CellPosition selected = NO_SELECTION;
    BoardWaves waves;
    RoutineHandle opening;
    bool isNotesOn = false;
    bool isKiller = false;
    bool isShowHint = false;
    bool isConcealed = false;
};

}  // namespace Pellorin::Sudoku
