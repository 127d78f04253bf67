#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Pellorin::Sudoku {

/// A cell's notes, each in a fixed place of a small grid. A digit's text is made when it is first noted, and kept.
class CellNotes final : public Component {
public:
    struct View {
        Template<Text> noteText;
        /// The patch behind the highlighted note.
        Template<Image> noteMark;
    };

    explicit CellNotes(View view) : view(std::move(view)) {}

    /// Removes every note.
    void Reset(float cellSide, Color textColor);
    void SetGrid(int boxRows, int boxCols);
    /// Draws the notes together, clear of a cage's frame and sum.
    void MakeRoomForCage();

    void Add(int digit);
    void Remove(int digit);
    void RemoveAll();
    bool Has(int digit) const;
    /// Only one note is highlighted at a time.
    void Highlight(int digit);
    void ClearHighlight();

private:
    bool HasSlot(int digit) const { return digit >= 1 && digit <= rows * cols; }
    Rect SlotOf(int digit) const;
    void Dress(int digit);

    View view;
    /// By digit, from 1; null until first needed.
    std::vector<Text*> texts;
    Image* mark = nullptr;
    int highlighted = 0;
    int rows = 0;
    int cols = 0;
    float side = 0;
    bool isCaged = false;
    Color color;
};

}  // namespace Pellorin::Sudoku
