#pragma once

#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

class GameManager;
class PuzzleBoard;
class PuzzleData;

/// The button that appears near the end of a game, and the routine that then fills in the rest.
class AutoComplete final : public Component {
public:
    struct View {
        GameManager* game = nullptr;
        PuzzleBoard* board = nullptr;
        Node* button = nullptr;
        Node* showPostion = nullptr;
        Node* hidePostion = nullptr;
    };

    explicit AutoComplete(View view) : view(view) {}

    /// Brings the button in if the puzzle has few enough blank cells left.
    void OfferFor(const PuzzleData& puzzle);
    /// Stops, and takes the button away at once.
    void Withdraw();
    /// Does nothing unless it is on offer.
    void Run();
    void Stop() { routine.Stop(); }

private:
    Routine FillCells();

    View view;
    bool isOffered = false;
    RoutineHandle routine;
};

}  // namespace Pellorin::Sudoku
