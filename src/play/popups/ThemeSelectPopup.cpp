/*
 * Turns the active theme into the toggle that is on, and a changed toggle back into the active
 * theme. The toggles share one handler, which looks for the one that is on.
 */
#include "play/popups/ThemeSelectPopup.h"

#include <algorithm>

#include "engine/widgets/Toggle.h"
#include "framework/theme/ThemeManager.h"

using Pellorin::Sudoku::ThemeManager;

void ThemeSelectPopup::OnAttach() {
    for (Toggle* toggle : view.toggles) toggle->onValueChanged.Subscribe(*this, &ThemeSelectPopup::ValueChange);
}

void ThemeSelectPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    const int active = ThemeManager::Instance()->ActiveThemeIndex();
    Log::Info("ThemeManager.Instance.ActiveThemeIndex {}", active);
    view.toggles.at(active)->SetIsOn(true);
}

void ThemeSelectPopup::ValueChange(bool /*isOn*/) {
    const auto chosen = std::ranges::find_if(view.toggles, &Toggle::IsOn);
    // With no toggle on, the theme stays as it is.
    if (chosen == view.toggles.end()) return;
    ThemeManager::Instance()->SetActiveTheme(static_cast<int>(chosen - view.toggles.begin()));
}
