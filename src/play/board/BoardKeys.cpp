/*
 * Lets a keyboard play the board by tapping the same controls a finger would. A key that goes down
 * is looked up as a digit, then as a tool, then as an arrow, and the matching number key, button
 * or cell is tapped through the engine's pointer. The puzzle is not changed here directly; what a
 * tap does is up to the control.
 */
#include "play/board/BoardKeys.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "play/board/NumberPad.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/PuzzleBoardCell.h"

namespace Pellorin::Sudoku {

namespace {

using Key = platform::Key;

// Values above 9 go on through the letters, up to 16 for G.
constexpr std::pair<Key, int> DIGIT_KEYS[] = {{Key::Digit1, 1}, {Key::Digit2, 2}, {Key::Digit3, 3}, {Key::Digit4, 4},
                                              {Key::Digit5, 5}, {Key::Digit6, 6}, {Key::Digit7, 7}, {Key::Digit8, 8},
                                              {Key::Digit9, 9}, {Key::A, 10},     {Key::B, 11},     {Key::C, 12},
                                              {Key::D, 13},     {Key::E, 14},     {Key::F, 15},     {Key::G, 16}};
/// One of the buttons of the view.
using Tool = Button* BoardKeys::View::*;

// These are pointers to members, so the table can be constant while the buttons come from each
// instance's view.
constexpr std::pair<Key, Tool> TOOL_KEYS[] = {{Key::Backspace, &BoardKeys::View::erase},
                                              {Key::Delete, &BoardKeys::View::erase},
                                              {Key::N, &BoardKeys::View::notes},
                                              {Key::Undo, &BoardKeys::View::undo}};
/// Rows count down the screen.
constexpr std::pair<Key, CellPosition> ARROW_KEYS[] = {
    {Key::Left, {0, -1}}, {Key::Right, {0, 1}}, {Key::Up, {-1, 0}}, {Key::Down, {1, 0}}};

// Gives a pointer into the table, or null for a key that is not in it, which lets the callers test
// and use the result in one step.
template <class Meaning>
const Meaning* Find(std::span<const std::pair<Key, Meaning>> table, Key key) {
    const auto found = std::ranges::find(table, key, &std::pair<Key, Meaning>::first);
    return found == table.end() ? nullptr : &found->second;
}

// A null control is passed over, so a key without a button does nothing.
void Tap(PointerHandler* control) {
    if (control) Engine::Current().GetPointer().TapOn(*control);
}

}  // namespace

void BoardKeys::OnUpdate() {
    const Engine& engine = Engine::Current();
    // In order, since a quick typist's keys may come in one frame.
    for (const Key key : std::vector(engine.KeysDown())) Press(key);
    // An arrow held down keeps moving the selection.
    for (const Key key : std::vector(engine.KeysRepeated())) {
        // Other keys are not looked up here, so a held digit or tool key acts once.
        if (const CellPosition* step = Find<CellPosition>(ARROW_KEYS, key)) MoveSelection(*step);
    }
}

void BoardKeys::Press(Key key) {
    if (const int* digit = Find<int>(DIGIT_KEYS, key)) return Tap(view.numberPad->KeyOf(*digit));
    // The first star reads the table entry and the second picks that member of the view.
    if (const Tool* tool = Find<Tool>(TOOL_KEYS, key)) return Tap(view.**tool);
    if (const CellPosition* step = Find<CellPosition>(ARROW_KEYS, key)) MoveSelection(*step);
}

/// With no cell selected, any arrow selects the top left one, where a new game begins.
void BoardKeys::MoveSelection(CellPosition step) {
    const auto& puzzle = view.board->ActivePuzzleData();
    // Without a puzzle there is no board size to keep the move within.
    if (!puzzle) return;
    const int last = puzzle->boardSize - 1;
    const CellPosition from = view.board->SelectedCell();
    const bool hasSelection = from.row >= 0 && from.col >= 0;
    const CellPosition to =
        hasSelection ? CellPosition{std::clamp(from.row + step.row, 0, last), std::clamp(from.col + step.col, 0, last)}
                     : CellPosition{0, 0};
    // At an edge the clamp gives the same cell back: right from (4, 8) on a board of 9 stays at
    // (4, 8), and no second tap is sent to it.
    if (!hasSelection || to != from) Tap(view.board->ActiveCells()[to.row][to.col]->UIButton());
}

}  // namespace Pellorin::Sudoku
