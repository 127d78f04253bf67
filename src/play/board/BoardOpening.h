#pragma once

#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

class BoardGrid;
class PuzzleBoardCell;

/// The animation that opens a game: the figures, the board, its rows one by one, and last the controls.
class BoardOpening final : public Component {
public:
    struct View {
        BoardGrid* grid = nullptr;
        CanvasGroup* gameInfoContainer = nullptr;
        CanvasGroup* buttonsContainer = nullptr;
    };

    explicit BoardOpening(View view) : view(view) {}

    Routine Play(Action then);
    /// Brings back what an unfinished run has left faded.
    void ShowAll() { SetGroupsAlpha(1); }

private:
    Routine RowByRow(void (PuzzleBoardCell::*animate)());
    void SetGroupsAlpha(float alpha);

    View view;
};

}  // namespace Pellorin::Sudoku
