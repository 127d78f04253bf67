#pragma once

#include "framework/popup/Popup.h"

class SmartReminder;

namespace Pellorin::Sudoku {
class PuzzleBoard;
}

/// Dims the screen and lifts the board above the dimming, for a walkthrough. Input: the `PuzzleBoard*`.
/// It closes uncancelled once the walkthrough has filled the cell; when it is cancelled, that is left to the board.
class SmartReminderPopup final : public Pellorin::Popup {
public:
    struct View {
        Image* popupBg = nullptr;
        /// Takes the place of the board's own parent meanwhile.
        Node* curParent = nullptr;
        SmartReminder* smartReminder = nullptr;
    };

    explicit SmartReminderPopup(View view) : view(view) {}

private:
    void OnAttach() override;
    void OnResized() override { CoverBoardParent(); }
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnHiding() override;

    void BeginWalkthrough();
    void CoverBoardParent();

    View view;
    Handle<Pellorin::Sudoku::PuzzleBoard> puzzleBoard;
    Handle<Node> preParent;
    int preSiblingIndex = 0;
};
