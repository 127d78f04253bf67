#pragma once

#include <string>

#include "platform/Json.h"

namespace Pellorin {

/// Something that keeps its state in `SaveFiles/<SaveId>.json`.
class ISaveable {
public:
    virtual std::string SaveId() const = 0;
    /// Asked at every save point. An object whose `Save` is costly answers false until it changes: see `OnSaved`.
    virtual bool ShouldSave() const = 0;
    virtual void SetShouldSave(bool shouldSave) = 0;
    /// An object, whose key order is the file's.
    virtual Json Save() = 0;
    /// What `Save` last returned is now on the disk. Not called after a failed write.
    virtual void OnSaved() {}

protected:
    ~ISaveable() = default;
};

}  // namespace Pellorin
