/*
 * Builds the nodes of a puzzle board and gives `BoardGrid` pointers to the layers, line sets and
 * index bars it works on. Cells are not made here directly: the grid receives a template that
 * calls `BuildCell`, and each cell in turn receives builders for its cage frame, cage sum and hint
 * frame. Hint frames go to one layer shared by the whole board. The display board is the same grid
 * with its touches switched off.
 */
#include "play/board/layout/BoardLayout.h"

#include "framework/kit/Kit.h"
#include "play/board/BoardGrid.h"
#include "play/board/CellFrame.h"
#include "play/board/CellNotes.h"
#include "play/board/LiveModeIndexBar.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/PuzzleBoardCell.h"

namespace Pellorin::Sudoku {

namespace {

// Both index bars get this many labels, whatever the size of the puzzle.
constexpr int LARGEST_BOARD = 16;
/// The outline lies mostly outside the cells, and is just thick enough to hide their square corners.
constexpr Shape OUTLINE{.radius = 12, .stroke = 6};
constexpr Insets OUTLINE_REACH = Insets::All(-4);

CellFrame& BuildFrame(Node& parent, std::string name, CellFrame::View look) {
    Node& node = parent.AddChild(std::move(name));
    // `look` is a copy, so the line set made on this node can be filled in before the frame takes
    // it.
    look.lines = &node.Add<LineSet>();
    return node.Add<CellFrame>(look);
}

/// Under the cell's cover, which the opening animation lifts.
CellFrame& BuildCageFrame(Node& cell) {
    CellFrame& frame = BuildFrame(cell, "cage", {.inset = 9, .thickness = 2.4f, .dash = 8, .joint = 3});
    // The frame has just become the last child, above the cover. Moving the cover to the end puts
    // it back on top.
    cell.Find("cover")->SetAsLastSibling();
    return frame;
}

Text& BuildCageSum(Node& cell) {
    return cell.AddChild("cage_sum").Add<Text>("", TextStyle{.bold = true, .align = TextAlign::Left});
}

CellNotes& BuildNotes(Node& cell) {
    return cell.AddChild("notes").Add<CellNotes>({
        .noteText = [](Node& notes) -> Text& { return notes.AddChild("note").Add<Text>(); },
        .noteMark = [](Node& notes) -> Image& { return notes.AddChild("mark").Add<Image>(Shape{.radius = 5}); },
    });
}

Node& BuildCell(Node& parent, Node& frameLayer) {
    Node& node = parent.AddChild("cell");
    PuzzleBoardCell::View view{
        .cellBackground = &node.AddChild("base").Add<Image>(),
        .cellBackground2 = &node.AddChild("overlay").Add<Image>(),
        .numberText = &node.AddChild("number").Add<Text>(),
        .notes = &BuildNotes(node),
        .cellCover = &node.AddChild("cover").Add<Image>(),
        .killerFrame = BuildCageFrame,
        .killerNumTxt = BuildCageSum,
        .smartReminderFrame = [&frameLayer](Node&) -> CellFrame& {
            // Goes into the shared layer, not the cell, so that neighbouring cells are not drawn
            // over the frame.
            return BuildFrame(frameLayer, "hint_frame", {.inset = 2, .thickness = 10});
        },
    };
    // Has to come before the next line, which moves `view` away.
    node.Add<Button>().SetCaption(*view.numberText);
    node.Add<PuzzleBoardCell>(std::move(view));
    return node;
}

LiveModeIndexBar& FillIndexBar(Node& bar) {
    std::vector<Node*> labels;
    for (int number = 1; number <= LARGEST_BOARD; ++number) {
        Node& slot = bar.AddChild("index").Flex();
        Text& label =
            kit::Value(slot, "index_label", {.size = kit::Font::CAPTION, .bold = true, .tone = kit::Tone::SOFT_INK});
        label.SetText(std::to_string(number));
        labels.push_back(&slot);
    }
    return bar.SetActive(false).Add<LiveModeIndexBar>(std::move(labels));
}

LiveModeIndexBar& BuildColumnBar(Node& board) {
    Node& bar = kit::Row(board, {}, "column_indices").SetAnchors(Anchor::BottomLeft, Anchor::BottomRight);
    // A negative lower offset with a zero upper one hangs the bar just below the board's edge.
    return FillIndexBar(bar.SetOffsets({0, -BoardGrid::INDEX_BAR_BREADTH}, {}));
}

LiveModeIndexBar& BuildRowBar(Node& board) {
    Node& bar = kit::Column(board, {}, "row_indices").SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    return FillIndexBar(bar.SetOffsets({-BoardGrid::INDEX_BAR_BREADTH, 0}, {}));
}

}  // namespace

BoardGrid& BuildBoardGrid(Node& parent, float width) {
    const float side = width - 2 * BoardGrid::INSET;
    // Later children are drawn above earlier ones, so the order below matters: paper, cells,
    // lines, borders, outline, then hint frames.
    Node& board = parent.AddChild("board").Place(Anchor::Center, {}, {side, side});
    kit::Panel(board, "paper", "puzzle_cell");
    Node& cells = board.AddChild("cells");
    auto& gridLines = board.AddChild("grid_lines").Add<LineSet>();
    auto& borders = board.AddChild("borders").Add<LineSet>();
    kit::Panel(board, "outline", "puzzle_border", OUTLINE).GetNode().Stretch(OUTLINE_REACH);
    Node& frames = board.AddChild("hint_frames");
    return board.Add<BoardGrid>({
        .puzzleBoardCellTemplate = [&frames](Node& container) -> Node& { return BuildCell(container, frames); },
        .puzzleBoardCellContainer = &cells,
        .gridLines = &gridLines,
        .borders = &borders,
        .width = width,
        .liveModeIndexBarX = &BuildColumnBar(board),
        .liveModeIndexBarY = &BuildRowBar(board),
    });
}

PuzzleBoard& BuildDisplayBoard(Node& parent, float side) {
    Node& place = kit::FixSize(parent.AddChild("display_board"), {side, side});
    place.Group().SetInteractable(false).SetBlocksTouches(false);
    // Adds the two insets that `BuildBoardGrid` takes off again, so the square of cells comes out
    // exactly `side` wide.
    BoardGrid& grid = BuildBoardGrid(place, side + 2 * BoardGrid::INSET);
    return grid.GetNode().Add<PuzzleBoard>({.grid = &grid});
}

}  // namespace Pellorin::Sudoku
