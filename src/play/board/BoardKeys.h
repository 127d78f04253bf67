#pragma once

#include "engine/scene/Component.h"
#include "platform/Input.h"
#include "play/board/BoardCells.h"

namespace Pellorin::Sudoku {

class NumberPad;
class PuzzleBoard;

/// The keyboard as the game screen's pad: each key taps the control that it stands for, so that a control that a tap
/// would not reach now (hidden, used up, under a popup) ignores its key too, and a key does all that a tap does.
///
/// Digits press the pad's keys, and A to G its keys 10 to 16. Backspace and Delete press Erase, N the notes switch and
/// Control+Z Undo. The arrows tap the next cell over, and stop at the edges.
class BoardKeys final : public Component {
public:
    struct View {
        PuzzleBoard* board = nullptr;
        NumberPad* numberPad = nullptr;
        Button* undo = nullptr;
        Button* erase = nullptr;
        Button* notes = nullptr;
    };

    explicit BoardKeys(View view) : view(view) {}

private:
    void OnUpdate() override;
    void Press(platform::Key key);
    void MoveSelection(CellPosition step);

    View view;
};

}  // namespace Pellorin::Sudoku
