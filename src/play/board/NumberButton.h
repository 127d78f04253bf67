#pragma once

#include "framework/pool/ClickableListItem.h"

namespace Pellorin::Sudoku {

/// One key of the number pad.
class NumberButton final : public ClickableListItem {
public:
    struct View {
        Text* numberText = nullptr;
        /// Covers the key while it is pressed, with the digit once more on it.
        Node* clickImg = nullptr;
        Text* clickShowTxt = nullptr;
    };

    explicit NumberButton(View view) : view(view) {}

    void Setup(int number, float fontSize);
    /// A hidden key keeps its place, and takes no taps.
    void SetVisible(bool isVisible);

private:
    void OnCreate() override;

    View view;
};

}  // namespace Pellorin::Sudoku
