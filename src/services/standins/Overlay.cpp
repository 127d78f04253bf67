/*
 * Holds time, cancels the pointer and takes the keys while an overlay is enabled. Each hold in
 * OnEnable is paired with a release in OnDisable, so overlays can be stacked.
 */
#include "services/standins/Overlay.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace standins {
namespace {

// One parent for the overlays of the whole run, so that their sibling order tells which is on top.
struct Layer {
    Node& node = Engine::Current().PersistentRoot().AddChild("overlays");
};

}  // namespace

Node& Overlay::NewNode(std::string name) {
    return RunWide<Layer>().node.AddChild(std::move(name)).BlockTouches();
}

void Overlay::Close() {
    // A second call finds the overlay disabled, so OnClosed is not run twice.
    if (!IsEnabled()) return;
    GetNode().SetActive(false).Destroy();
    OnClosed();
}

void Overlay::OnEnable() {
    Time::Hold();
    Engine::Current().GetPointer().Cancel();
    Engine::Current().onKeyDown.Subscribe(*this, &Overlay::OnKeyDown);
}

void Overlay::OnDisable() {
    Time::Release();
}

void Overlay::OnKeyDown(platform::Key key) {
    // Consumed before the checks, so even a key that closes nothing does not reach the game.
    Engine::Current().ConsumeKeys();
    const bool isOnTop = GetNode().SiblingIndex() == GetNode().Parent()->ChildCount() - 1;
    if (isOnTop && key == platform::Key::Escape && backKey == BackKey::Closes) Close();
}

}  // namespace standins
