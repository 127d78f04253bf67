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
    /// True for an object whose `ShouldSave` is true only when `Save` would differ from what it last gave, or its file
    /// is missing: its text, which may be long, is then written without being compared with the file's.
    virtual bool TracksChanges() const { return false; }
    /// An object, whose key order is the file's.
    virtual Json Save() = 0;
    /// What `Save` last returned has gone to the writer. Should writing it fail, `Save` is called again at the next
    /// save point whatever `ShouldSave` answers.
    virtual void OnSaved() {}

protected:
    ~ISaveable() = default;
};

}  // namespace Pellorin
