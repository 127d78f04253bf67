#pragma once

#include "framework/popup/Popup.h"

/// Asks for a rating, under the artwork of this edition.
class RateUsPopup final : public Pellorin::Popup {
public:
    struct View {
        Node* sudoku = nullptr;
        Node* killerSudoku = nullptr;
    };

    explicit RateUsPopup(View view) : view(view) {}

private:
    void OnShowing(const Pellorin::PopupData& inData) override;

    View view;
};
