#pragma once

#include "framework/popup/Popup.h"

namespace Pellorin {
class ToggleSlider;
}

namespace Pellorin::Sudoku {

struct GameSwitch;

/// The five settings that a player may want in the middle of a game.
class GameSettingsPopup final : public Popup {
public:
    struct View {
        ToggleSlider* mistakesToggle = nullptr;
        ToggleSlider* notesToggle = nullptr;
        ToggleSlider* numbersToggle = nullptr;
        ToggleSlider* liveModeToggle = nullptr;
        ToggleSlider* flowerShowToggle = nullptr;
    };

    explicit GameSettingsPopup(View view) : view(view) {}

    void OnMistakesToggleChanged(bool isOn);
    void OnNotesToggleChanged(bool isOn);
    void OnNumbersToggleChanged(bool isOn);
    void OnLiveModeToggleChanged(bool isOn);
    void OnFlowerShowToggleChanged(bool isOn);

private:
    void OnShowing(const PopupData& inData) override;
    /// Shows the setting's value without reporting it, and listens from then on.
    void Connect(ToggleSlider& slider, const GameSwitch& gameSwitch, void (GameSettingsPopup::*handler)(bool));

    View view;
};

}  // namespace Pellorin::Sudoku
