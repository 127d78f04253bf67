#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "framework/TypeName.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace Pellorin {

/// The base of settings that are read once a run from `config/<class name>.json`. `T` has a default constructor and
/// one that takes a `const Config&`.
template <class T>
class SingletonAsset {
public:
    static T* Instance() {
        if (!Current()) GetInstance(BareName());
        return Current().get();
    }

    /// Makes the asset of that name the instance, or an empty `T` when there is no such asset.
    static void GetInstance(const std::string& name) {
        if (Machine().HasAsset("config/" + name + ".json")) {
            Current() = std::make_unique<T>(Config::Load(name));
        } else {
            Log::Info("[SingletonAsset] Creating the asset {}", name);
            Current() = std::make_unique<T>();
        }
    }

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };

    static std::unique_ptr<T>& Current() { return RunWide<Slot>().instance; }

    static std::string BareName() {
        const std::string name = TypeName(typeid(T));
        const auto colon = name.rfind(':');
        return colon == std::string::npos ? name : name.substr(colon + 1);
    }
};

}  // namespace Pellorin
