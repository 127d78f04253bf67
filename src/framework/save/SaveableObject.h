#pragma once

#include "framework/save/SaveManager.h"

namespace Pellorin {

/// The base of a saved object that is not a component.
class SaveableObject : public Tracked, public ISaveable {
public:
    virtual ~SaveableObject() = default;

    virtual int SaveVersion() const = 0;
    bool ShouldSave() const override { return shouldSave; }
    void SetShouldSave(bool value) override { shouldSave = value; }

    void Register() {
        if (SaveManager* saves = SaveManager::Instance()) saves->Register(*this);
    }

    void Destroy() {
        if (SaveManager* saves = SaveManager::Instance()) saves->Unregister(*this);
    }

private:
    bool shouldSave = false;
};

}  // namespace Pellorin
