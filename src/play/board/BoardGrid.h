#pragma once

#include <optional>

#include "framework/pool/ClickableListItem.h"
#include "framework/pool/ObjectPool.h"
#include "play/board/BoardCells.h"

class LiveModeIndexBar;

namespace Pellorin::Sudoku {

class LineSet;
struct CageLayout;

/// The square of cells with its lines and index bars. It lays out whatever size of puzzle it is given.
class BoardGrid final : public Component {
public:
    struct View {
        Template<Node> puzzleBoardCellTemplate;
        Node* puzzleBoardCellContainer = nullptr;
        LineSet* gridLines = nullptr;
        LineSet* borders = nullptr;
        /// The room for the board and its side insets.
        float width = 0;
        /// Of the columns and of the rows.
        LiveModeIndexBar* liveModeIndexBarX = nullptr;
        LiveModeIndexBar* liveModeIndexBarY = nullptr;
    };

    static constexpr float INSET = 25;
    static constexpr float INDEX_BAR_BREADTH = 55;

    explicit BoardGrid(View view) : view(std::move(view)) {}

    /// Blank cells for the puzzle. Each reports a tap with its `CellPosition`.
    void LayOut(const PuzzleData& puzzle, bool withIndexBars, const ClickableListItem::Clicked& onCellClicked);
    void DrawCages(const CageLayout& layout, const PuzzleData& puzzle);
    /// They show only if the board was laid out with them.
    void ShowIndexBars(bool show);

    const BoardCells& Cells() const { return activeCells; }
    PuzzleBoardCell& At(CellPosition cell) const { return *activeCells[cell.row][cell.col]; }
    void ForEachCell(const std::function<void(PuzzleBoardCell&)>& visit) const;

private:
    void Clear();
    void Resize(int boardSize);
    void DrawLines();

    View view;
    std::optional<ObjectPool> puzzleBoardCellPool;
    BoardCells activeCells;
    float cellSide = 0;
    bool hasIndexBars = false;
};

}  // namespace Pellorin::Sudoku
