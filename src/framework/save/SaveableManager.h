#pragma once

#include "framework/save/SaveManager.h"

namespace Pellorin {

/// A scene's manager with a save file. It implements `SaveId`, `Save` and `LoadSaveData`, and calls `InitSave` once.
template <class T>
class SaveableManager : public SingletonComponent<T>, public ISaveable {
public:
    bool ShouldSave() const override { return true; }
    void SetShouldSave(bool) override {}

protected:
    /// Without a file, sets all of the first-run defaults: that call also follows one that threw half-way.
    virtual void LoadSaveData(bool exists, const Json& saveData) = 0;

    void InitSave() {
        SaveManager* saves = SaveManager::Instance();
        if (!saves) return LoadSaveData(false, Json());
        saves->LoadWith(SaveId(), [this](bool exists, const Json& saveData) { LoadSaveData(exists, saveData); });
        // Only now, so that half-loaded state can never be written.
        saves->Register(*this);
    }

    void OnDestroy() override {
        SingletonComponent<T>::OnDestroy();
        if (SaveManager::Exists()) SaveManager::Instance()->Unregister(*this);
    }
};

}  // namespace Pellorin
