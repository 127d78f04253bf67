#pragma once

#include "engine/scene/Component.h"
#include "platform/Input.h"

namespace standins {

/// Something that covers the game as another app would: above every scene, with game time held and all input taken.
class Overlay : public Component {
public:
    enum class BackKey { Closes, Ignored };

    explicit Overlay(BackKey backKey = BackKey::Closes) : backKey(backKey) {}

    /// A full-screen node above all else. Build in it, and add an overlay to it.
    static Node& NewNode(std::string name);

    void Close();

protected:
    virtual void OnClosed() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnKeyDown(platform::Key key);

    BackKey backKey;
};

}  // namespace standins
