#pragma once

#include "platform/Platform.h"
#include "platform/services/JavaBridge.h"

namespace Pellorin::Utilities {

/// Calls a method of the app's current activity, and returns its result as a `T`. Throws `platform::JavaError`.
template <class T = void>
T CallExternalAndroid(std::string_view methodName, const platform::JavaBridge::Arguments& args = {}) {
    platform::JavaBridge& java = *Machine().services.java;
    [[maybe_unused]] const platform::JavaBridge::Value result = java.Call(java.CurrentActivity(), methodName, args);
    if constexpr (!std::is_void_v<T>) return std::any_cast<T>(result);
}

}  // namespace Pellorin::Utilities
