#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Handle.h"

inline namespace engine {

/// A recipe for an object: builds it under the given parent and returns its node or its main component.
template <class T = Node>
using Template = std::function<T&(Node& parent)>;

/// Runs `build`, holding back the hooks of every component that it adds until it has finished.
void BuildWhole(const Action& build);

/// Makes an object from a template. It is whole and wired before its first hook runs.
template <class T>
T& Instantiate(const Template<T>& recipe, Node& parent) {
    T* made = nullptr;
    BuildWhole([&] { made = &recipe(parent); });
    return *made;
}

}  // namespace engine
