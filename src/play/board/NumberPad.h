#pragma once

#include <optional>
#include <vector>

#include "framework/pool/ClickableListItem.h"
#include "framework/pool/ObjectPool.h"

namespace Pellorin::Sudoku {

class NumberButton;

/// The digit keys, in one row, or in two for the largest board.
class NumberPad final : public Component {
public:
    struct View {
        Template<Node> numberButtonTemplate;
    };

    explicit NumberPad(View view) : view(std::move(view)) {}

    /// Each key reports a tap with its digit.
    void Setup(int boardSize, const ClickableListItem::Clicked& onButtonClicked);
    /// Shows only the keys whose digit is not yet on the board as often as it can be. The counts start with digit 1.
    void HideUsedUp(const std::vector<int>& numberCounts);
    /// None for a digit that this board does not have.
    Button* KeyOf(int digit) const;

private:
    View view;
    std::optional<ObjectPool> numberButtonPool;
    std::vector<NumberButton*> numberButtons;
};

}  // namespace Pellorin::Sudoku
