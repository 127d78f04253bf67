#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Pellorin::Bricks {

/// Content that a toggle shows and hides; any of its hide buttons switches the toggle off.
class Panel : public Component {
public:
    struct View {
        Toggle* showToggle = nullptr;
        std::vector<Button*> hideButtons;
        Node* content = nullptr;
    };

    explicit Panel(View panel) : panel(std::move(panel)) {}

    void OnOptionsToggleClick(bool value);
    virtual void Show();
    virtual void Hide();

protected:
    /// Wires the toggle and the hide buttons.
    void OnCreate() override;
    Node& Content() const { return *panel.content; }

private:
    View panel;
};

/// While it is shown, the game stands still.
class Pause final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    /// What the game ran at before: a locked or minimised game stays still when the pause ends.
    float resumeScale = 1;
};

/// Quits the app.
class QuitButton final : public Component {
private:
    void OnFirstFrame() override;
};

/// Ends the current game and reloads the scene, which starts a new one with the best score kept.
class RestartButton final : public Component {
public:
    static void OnClick();

private:
    void OnFirstFrame() override;
};

}  // namespace Pellorin::Bricks
