/*
 * Switches a button on and off and, through its group's member list, switches the others off when
 * it goes on.
 */
#include "engine/widgets/Toggle.h"

#include "engine/widgets/ToggleGroup.h"

inline namespace engine {

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group) std::erase_if(group->members, [this](const Handle<Toggle>& member) { return member.Get() == this; });
    group = newGroup;
    if (group) group->members.emplace_back(this);
    if (isOn) SwitchOthersOff(false);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const bool mustStayOn = isOn && group && !group->AllowsSwitchOff();
    if (!mustStayOn) SetIsOn(!isOn);
    Button::OnPointerClick(event);
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(isOn, on) == on) return;
    if (on) SwitchOthersOff(notify);
    onStateChanged.Raise();
    // A listener to `onStateChanged` may have switched it back, and then this news would be stale.
    if (notify && isOn == on) onValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group) return;
    // Iterates over a copy, since listeners may change the group's membership meanwhile.
    for (const auto members = group->members; const auto& member : members) {
        if (isOn && member && member.Get() != this) member->Switch(false, notify);
    }
}

}  // namespace engine
