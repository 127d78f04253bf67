/*
 * Turns the rows of characters in a `BoardDiagram` into scene nodes on a square card. The number
 * of digit rows gives the size, and that and the side length give the cell side on which all
 * positions rest. Cells come first, then notes, grid lines and cages, so that the lines lie over
 * the tinted cells and the cages over the lines.
 */
#include "play/layout/BoardDiagram.h"

#include "framework/kit/Boxes.h"
#include "framework/kit/Texts.h"

namespace {

constexpr int BOX = 3;
constexpr float THICK_LINE = 5;
constexpr float THIN_LINE = 2;
constexpr float CAGE_INSET = 12;

class DiagramBuilder {
public:
    DiagramBuilder(Node& board, int size, float side) : board(board), size(size), cellSide(side / size) {}

    void AddCell(int row, int col, char digit, char mark) {
        // The tint is added before the digit, which has to lie on top of it.
        if (mark != '.') Cover(kit::Panel(board, "mark", FaceTone(mark)).GetNode(), row, col);
        if (digit == '.') return;
        // Small diagrams get relatively smaller digits. With a side of 612, nine cells of 68 give
        // 0.64 * 68, rounded to 44, while three cells of 204 give 102.
        const kit::TextLook look{.size = std::round(cellSide * (size > BOX ? 0.64f : 0.5f)), .tone = InkTone(mark)};
        Cover(Digit(board, digit, look), row, col);
    }

    void AddNotes(const BoardDiagram::Notes& notes) {
        Node& cell = Cover(board.AddChild("notes"), notes.row, notes.col);
        for (const char digit : notes.digits) {
            // Each digit has a fixed slot in a 3x3 grid, whichever others are present. '2' has
            // index 1, so row 0 and column 1, which gives the slot (0, 1): top middle, as y points
            // up.
            const int slotRow = (digit - '1') / BOX;
            const Vec2 slot{static_cast<float>((digit - '1') % BOX - 1), static_cast<float>(1 - slotRow)};
            Digit(cell, digit, {.size = 44, .tone = kit::Tone::SOFT_INK}).SetPosition(slot * (cellSide * 0.28f));
        }
    }

    void AddLines() {
        for (int line = 1; line < size; ++line) {
            if (line % BOX != 0) AddLinePair(line, THIN_LINE, kit::Tone::TRACK);
        }
        // Thick lines come last and include both edges: 0, 3, 6 and 9 for a full board, 0 and 3
        // for a single box.
        for (int line = 0; line <= size; line += BOX) AddLinePair(line, THICK_LINE, kit::Tone::INK);
    }

    void AddCage(const BoardDiagram::Cage& cage) {
        Node& area = Cover(board.AddChild("cage"), cage.row, cage.col, cage.rows, cage.cols);
        Image& outline = kit::Panel(area, "outline", kit::Tone::SOFT_INK, {.radius = 14, .stroke = 4, .dash = 12});
        // The inset keeps the outlines of neighbouring cages apart and clear of the grid lines.
        outline.GetNode().Stretch(Insets::All(CAGE_INSET));
        Node& tag = kit::Panel(area, "tag", kit::Tone::NAVY, {.radius = 12}).GetNode();
        tag.Place(Anchor::TopLeft, {8, -8}, {56, 46});
        kit::Value(tag, "sum", {.size = 32, .bold = true, .tone = kit::Tone::ON_NAVY})
            .SetText(std::to_string(cage.sum));
    }

private:
    static std::string_view FaceTone(char mark) {
        // A mark other than 's' or 'x' gets the pale wash, so 'u' needs no case of its own.
        return mark == 's' ? kit::Tone::ACCENT : (mark == 'x' ? kit::Tone::ALERT : kit::Tone::ACCENT_WASH);
    }

    static std::string_view InkTone(char mark) {
        return mark == 's' ? kit::Tone::ON_ACCENT : (mark == 'x' ? kit::Tone::ON_NAVY : kit::Tone::INK);
    }

    static Node& Digit(Node& parent, char digit, kit::TextLook look) {
        Text& text = kit::Value(parent, "diagram_digit", look);
        text.SetText(std::string(1, digit));
        return text.GetNode();
    }

    Node& Cover(Node& node, int row, int col, int rows = 1, int cols = 1) const {
        // Rows count downwards while y points up, hence the minus.
        return node.Place(Anchor::TopLeft, {col * cellSide, -row * cellSide}, {cols * cellSide, rows * cellSide});
    }

    void AddLinePair(int line, float thickness, std::string_view tone) {
        const float offset = line * cellSide - thickness / 2;
        // Box lines are longer by their own thickness, 617 for a board of 612, so that the outer
        // corners close.
        const float length = size * cellSide + (line % BOX == 0 ? thickness : 0);
        kit::Panel(board, "line", tone).GetNode().Place(Anchor::Left, {offset, 0}, {thickness, length});
        kit::Panel(board, "line", tone).GetNode().Place(Anchor::Top, {0, -offset}, {length, thickness});
    }

    Node& board;
    int size;
    float cellSide;
};

}  // namespace

// Expects as many columns as rows, and `marks` of the same shape as `digits`, since both are
// indexed without a check.
Node& BuildBoardDiagram(Node& parent, const BoardDiagram& diagram, float side) {
    Node& board = kit::FixSize(kit::Panel(parent, "diagram", kit::Tone::CARD).GetNode(), {side, side});
    const int size = static_cast<int>(diagram.digits.size());
    DiagramBuilder builder(board, size, side);
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col)
            builder.AddCell(row, col, diagram.digits[row][col], diagram.marks[row][col]);
    }
    for (const auto& notes : diagram.notes) builder.AddNotes(notes);
    builder.AddLines();
    for (const auto& cage : diagram.cages) builder.AddCage(cage);
    return board;
}
