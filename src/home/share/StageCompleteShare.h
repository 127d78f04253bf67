#pragma once

#include "home/share/SharePopup.h"

namespace Pellorin::Sudoku {

class PuzzleBoard;
class PuzzleData;

/// A solved puzzle, blank again for a friend to try. Takes the puzzle's shared pointer, and whether it has cages.
class StageCompleteShare final : public SharePopup {
public:
    struct View {
        Card card{};
        PuzzleBoard* puzzleBoard = nullptr;
        Text* diffical = nullptr;
        Text* time = nullptr;
    };

    explicit StageCompleteShare(View view) : SharePopup(view.card, "ShareComplete"), view(view) {}

private:
    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;
    Routine ShowBoard(std::shared_ptr<PuzzleData> newData);

    View view;
    bool isInit = false;
    bool isKiller = false;
};

}  // namespace Pellorin::Sudoku
