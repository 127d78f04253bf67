#include "play/board/CellNotes.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/theme/FontResources.h"

namespace Pellorin::Sudoku {

namespace {

constexpr Color MARK_COLOR = Color::Bytes(219, 152, 146);

/// Every length is a share of the cell's side.
struct NoteGrid {
    Insets padding;
    float fontSize = 0;
    /// Of a row that holds a note of two figures, so that the row keeps one size.
    float wideFontSize = 0;
    bool bold = false;
    /// In the narrower family, with figures set close: the notes from 10 up need it to keep apart.
    bool isTight = false;
};

constexpr NoteGrid OPEN_GRID{Insets::All(0.07f), 37 / 140.f};
/// Low enough to leave the cage's sum, in the top left corner, a clear gap.
constexpr NoteGrid CAGED_GRID{{.left = 0.15f, .right = 0.15f, .top = 0.29f, .bottom = 0.11f}, 0.2f};
constexpr NoteGrid CROWDED_GRID{Insets::Sides(0.02f, 0.03f), 0.265f, 0.2f, true, true};
/// The most notes that a cell holds without being crowded.
constexpr int ROOMY_COUNT = 9;
/// The font resource of the narrower family.
constexpr std::string_view TIGHT_FONT = "NARROW";

const NoteGrid& GridFor(int noteCount, bool isCaged) {
    if (noteCount > ROOMY_COUNT) return CROWDED_GRID;
    return isCaged ? CAGED_GRID : OPEN_GRID;
}

/// The area is measured right and down from the parent's top left corner.
void Put(Node& node, Vec2 centre, Vec2 size) {
    node.Place(Anchor::TopLeft, {centre.x - size.x / 2, size.y / 2 - centre.y}, size);
}

}  // namespace

void CellNotes::Reset(float cellSide, Color textColor) {
    RemoveAll();
    side = cellSide;
    color = textColor;
    isCaged = false;
}

void CellNotes::SetGrid(int boxRows, int boxCols) {
    RemoveAll();
    rows = boxRows;
    cols = boxCols;
    texts.resize(std::max<std::size_t>(texts.size(), rows * cols));
}

void CellNotes::MakeRoomForCage() {
    isCaged = true;
    for (int digit = 1; HasSlot(digit); ++digit) {
        if (Has(digit)) Dress(digit);
    }
}

void CellNotes::Add(int digit) {
    if (!HasSlot(digit)) return;
    Text*& text = texts[digit - 1];
    if (!text) {
        text = &view.noteText(GetNode());
        text->SetText(std::to_string(digit));
    }
    text->SetActive(true);
    Dress(digit);
}

void CellNotes::Remove(int digit) {
    if (digit == highlighted) ClearHighlight();
    if (Has(digit)) texts[digit - 1]->SetActive(false);
}

void CellNotes::RemoveAll() {
    for (int digit = 1; HasSlot(digit); ++digit) Remove(digit);
}

bool CellNotes::Has(int digit) const {
    return HasSlot(digit) && texts[digit - 1] && texts[digit - 1]->GetNode().ActiveSelf();
}

void CellNotes::Highlight(int digit) {
    ClearHighlight();
    if (!Has(digit)) return;
    if (!mark) {
        mark = &view.noteMark(GetNode());
        mark->SetColor(MARK_COLOR);
        mark->GetNode().SetSiblingIndex(0);
    }
    const Rect slot = SlotOf(digit);
    const float markSide = std::min(slot.size.x, slot.size.y);
    Put(mark->GetNode().SetActive(true), slot.Center(), {markSide, markSide});
    highlighted = digit;
    Dress(digit);
}

void CellNotes::ClearHighlight() {
    if (!highlighted) return;
    mark->SetActive(false);
    Dress(std::exchange(highlighted, 0));
}

Rect CellNotes::SlotOf(int digit) const {
    const Insets padding = GridFor(rows * cols, isCaged).padding;
    const Vec2 size = (Vec2{1, 1} - padding.Total()) * Vec2{side / cols, side / rows};
    const int column = (digit - 1) % cols;
    const int row = (digit - 1) / cols;
    const Vec2 place{static_cast<float>(column), static_cast<float>(row)};
    return {Vec2{padding.left, padding.top} * side + size * place, size};
}

void CellNotes::Dress(int digit) {
    const NoteGrid& grid = GridFor(rows * cols, isCaged);
    const bool isMarked = digit == highlighted;
    const bool isInWideRow = ((digit - 1) / cols + 1) * cols > ROOMY_COUNT;
    const float fontSize = side * (isInWideRow && grid.wideFontSize > 0 ? grid.wideFontSize : grid.fontSize);
    const Rect slot = SlotOf(digit);
    Text& text = *texts[digit - 1];
    text.SetStyle({.size = fontSize,
                   .bold = grid.bold || isMarked,
                   .family = grid.isTight ? std::string(RunWide<FontResources>().Family(TIGHT_FONT)) : "",
                   .tightFigures = grid.isTight});
    text.SetColor(isMarked ? Color::White() : color);
    Put(text.GetNode(), slot.Center(), {slot.size.x, fontSize});
}

}  // namespace Pellorin::Sudoku
