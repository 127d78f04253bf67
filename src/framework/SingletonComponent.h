#pragma once

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/TypeName.h"
#include "platform/Log.h"

namespace Pellorin {

/// The base of a manager of which a scene has one. An override of `OnCreate` or `OnDestroy` calls the base first.
template <class T>
class SingletonComponent : public Component {
public:
    /// Finds and initialises the manager if it has not been created yet. Null, with a warning, when there is none.
    static T* Instance() {
        if (T* known = Current().Get()) return known;
        T* found = Engine::Current().Root().GetInChildren<T>(false);
        if (found) {
            found->SetInstance();
        } else {
            Log::Warning("[SingletonComponent] Returning null instance for component of type {}.", TypeName(typeid(T)));
        }
        return found;
    }

    /// Never searches.
    static bool Exists() { return static_cast<bool>(Current()); }

    /// False when another component is the instance.
    bool SetInstance() {
        if (Exists() && Current().Get() != this) {
            Log::Warning("[SingletonComponent] Instance already set for type {}", TypeName(typeid(T)));
            return false;
        }
        Current() = static_cast<T*>(this);
        Initialize();
        return true;
    }

    void Initialize() {
        if (!std::exchange(initialized, true)) OnInitialize();
    }

protected:
    void OnCreate() override { SetInstance(); }

    void OnDestroy() override {
        if (Current().Get() == this) Current() = nullptr;
    }

    /// Runs once: on creation, or earlier if somebody asks for `Instance` first.
    virtual void OnInitialize() {}

private:
    struct Slot {
        Handle<T> instance;
    };

    static Handle<T>& Current() { return RunWide<Slot>().instance; }

    bool initialized = false;
};

}  // namespace Pellorin
