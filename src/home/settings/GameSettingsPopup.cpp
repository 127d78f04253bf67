/*
 * Keeps five sliders in step with the game settings. At each showing `Connect` puts every slider
 * to the present value of its `GameSwitch` and attaches a handler, which passes later changes on
 * to the same switch. No setting is stored here, so a change made elsewhere appears at the next
 * opening.
 */
#include "home/settings/GameSettingsPopup.h"

#include "framework/widgets/ToggleSlider.h"
#include "home/settings/GameSwitch.h"

namespace Pellorin::Sudoku {

void GameSettingsPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    Connect(*view.mistakesToggle, MISTAKES_SWITCH, &GameSettingsPopup::OnMistakesToggleChanged);
    Connect(*view.notesToggle, NOTES_SWITCH, &GameSettingsPopup::OnNotesToggleChanged);
    Connect(*view.numbersToggle, NUMBERS_SWITCH, &GameSettingsPopup::OnNumbersToggleChanged);
    Connect(*view.liveModeToggle, LIVE_MODE_SWITCH, &GameSettingsPopup::OnLiveModeToggleChanged);
    Connect(*view.flowerShowToggle, FLOWER_SHOW_SWITCH, &GameSettingsPopup::OnFlowerShowToggleChanged);
}

void GameSettingsPopup::Connect(ToggleSlider& slider, const GameSwitch& gameSwitch,
                                void (GameSettingsPopup::*handler)(bool)) {
    // From the second showing on, the last handler is still attached. It has to go before the
    // slider is set, or loading a value could be reported as the player's change.
    slider.OnValueChanged = nullptr;
    slider.SetToggle(gameSwitch.IsOn(), false);
    slider.OnValueChanged = Bind(*this, handler);
}

void GameSettingsPopup::OnMistakesToggleChanged(bool isOn) {
    // `SettingsPopup` sends "ON" for this event, so the two spellings arrive as different values.
    MISTAKES_SWITCH.Apply(isOn, "On");
}

void GameSettingsPopup::OnNotesToggleChanged(bool isOn) {
    NOTES_SWITCH.Apply(isOn, "On");
}

void GameSettingsPopup::OnNumbersToggleChanged(bool isOn) {
    NUMBERS_SWITCH.Apply(isOn, "On");
}

void GameSettingsPopup::OnLiveModeToggleChanged(bool isOn) {
    LIVE_MODE_SWITCH.Apply(isOn, "On");
}

void GameSettingsPopup::OnFlowerShowToggleChanged(bool isOn) {
    FLOWER_SHOW_SWITCH.Apply(isOn, "On");
}

}  // namespace Pellorin::Sudoku
