#pragma once

#include "play/game/GameSettings.h"

namespace Pellorin::Sudoku {

/// A game setting as the two settings popups offer it.
struct GameSwitch {
    bool IsOn() const;
    /// Reports the change to analytics, with `onWord` for switching on, and makes it.
    void Apply(bool isOn, const char* onWord) const;

    const char* setting;
    const char* event;
};

inline constexpr GameSwitch MISTAKES_SWITCH{GameSetting::MISTAKES, "CLICK_MISTAKE_IN_SETTINGS_TOGGLE"};
inline constexpr GameSwitch NOTES_SWITCH{GameSetting::NOTES, "CLICK_NOTES_IN_SETTINGS_TOGGLE"};
inline constexpr GameSwitch NUMBERS_SWITCH{GameSetting::NUMBERS, "CLICK_NUMBERS_IN_SETTINGS_TOGGLE"};
inline constexpr GameSwitch LIVE_MODE_SWITCH{GameSetting::LIVE_MODE, "CLICK_LIVEMODE_IN_SETTINGS_TOGGLE"};
inline constexpr GameSwitch FLOWER_SHOW_SWITCH{GameSetting::FLOWER_SHOW, "CLICK_FlOWER_SHOW_IN_SETTINGS_TOGGLE"};
inline constexpr GameSwitch SMART_REMINDER_SWITCH{GameSetting::SMART_REMINDER,
                                                  "CLICK_SMART_REMINDER_IN_SETTINGS_TOGGLE"};

}  // namespace Pellorin::Sudoku
