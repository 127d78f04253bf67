#pragma once

#include "framework/popup/Popup.h"

/// A game lost at the mistake limit. Input: the `GameMode`. Closing it uncancelled goes on with the same board.
class GameOverPopup final : public Pellorin::Popup {
public:
    struct View {
        /// The revive button with its explanation.
        Node* adsButton = nullptr;
        Button* newGameButton = nullptr;
        Button* againButton = nullptr;
    };

    explicit GameOverPopup(View view) : view(view) {}

    /// Takes the loss, and plays the same puzzle from its givens.
    void StartOver();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;

    View view;
};
