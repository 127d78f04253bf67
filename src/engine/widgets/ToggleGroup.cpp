/*
 * Finds the toggle that is on by asking the group's members in joining order.
 */
#include "engine/widgets/ToggleGroup.h"

#include "engine/widgets/Toggle.h"

inline namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& member : members) {
        if (member && member->IsOn()) return member.Get();
    }
    return nullptr;
}

}  // namespace engine
