#pragma once

#include "engine/ui/Button.h"

inline namespace engine {

/// A button that a tap switches on and off. `onStateChanged` is raised for that too.
class Toggle : public Button {
public:
    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    /// Raised only for a change.
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Switch(on, true); }
    /// Raises no `onValueChanged`, here or on the toggle of the group that goes off.
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }
    /// Null leaves the group. A toggle that joins while it is on becomes the group's choice.
    void SetGroup(ToggleGroup* newGroup);
    void SetGroup(ToggleGroup& newGroup) { SetGroup(&newGroup); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Switch(bool on, bool notify);
    void SwitchOthersOff(bool notify);

    bool isOn;
    Handle<ToggleGroup> group;
};

}  // namespace engine
