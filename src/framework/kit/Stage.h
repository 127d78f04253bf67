#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace Pellorin {
class Popup;
class PopupManager;
class Screen;
class ScreenManager;
}  // namespace Pellorin

namespace kit {

/// The scene "Main" while it is being built: the framework's managers, and the layers that the features fill.
class Stage {
public:
    explicit Stage(Node& root);

    /// Managers are created in the order in which they are added.
    template <class T, class... Args>
    T& AddManager(std::string name, Args&&... args) {
        return managers.AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

    /// An empty full-screen node, named by the screen's id. Build in it, add its `Screen`, and register that.
    Node& NewScreen(std::string id) { return screens.AddChild(std::move(id)); }
    /// Both take the id from the name of the component's node.
    void Register(Pellorin::Screen& screen);
    void Register(Pellorin::Popup& popup);

    // From back to front.
    Node& managers;
    Node& screens;
    Node& bars;
    Node& popups;
    /// For what flies across screens and popups.
    Node& effects;

private:
    Pellorin::PopupManager* popupManager = nullptr;
    Pellorin::ScreenManager* screenManager = nullptr;
};

/// The toast, which finds itself a place on the parent. `Stage` has one; another scene may want its own.
void BuildToast(Node& parent);

}  // namespace kit
