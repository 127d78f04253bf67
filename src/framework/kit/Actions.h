#pragma once

#include <string>

#include "engine/scene/Node.h"

// What a control does when it is tapped. Each finds its target only then, so it can be made before the target is.
namespace kit {

Action OpenPopup(std::string id);
Action ShowScreen(std::string id);
Action GoBack();
/// Hides the popup that the node stands in.
Action ClosePopup(Node& within, bool cancelled);

/// Calls a method of the component on or above the node: `Call(dialog.root, &PausePopup::Resume)`.
template <class T, class Result, class... Parameters, class... Args>
Action Call(Node& within, Result (T::*method)(Parameters...), Args... args) {
    return Guard(within, [&within, method, args...] {
        if (T* target = within.GetInParent<T>()) (target->*method)(args...);
    });
}

/// Calls a method of a manager: `Call(&GameManager::ContinueActiveGame)`.
template <class T, class Result, class... Parameters, class... Args>
Action Call(Result (T::*method)(Parameters...), Args... args) {
    return [method, args...] {
        if (T* manager = T::Instance()) (manager->*method)(args...);
    };
}

}  // namespace kit
