#pragma once

#include <vector>

#include "framework/popup/Popup.h"

/// The choice of theme, which applies at once.
class ThemeSelectPopup final : public Pellorin::Popup {
public:
    struct View {
        /// One group, in the theme manager's order.
        std::vector<Toggle*> toggles;
    };

    explicit ThemeSelectPopup(View view) : view(std::move(view)) {}

    void ValueChange(bool isOn);
    void ToggleEvent(bool /*isOn*/) {}

private:
    void OnAttach() override;
    void OnShowing(const Pellorin::PopupData& inData) override;

    View view;
};

/// Has nothing to do: "quit_popup" is a plain `Popup` whose button calls `QuitGame`.
class QuitPopup final : public Component {};
