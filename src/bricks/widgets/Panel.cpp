/*
 * Basic panel behaviour and three small controls: pause, quit and restart. For a panel the toggle
 * is the one source of truth: hide buttons switch it off, and its change event calls Show or Hide,
 * which a derived panel may extend.
 */
#include "bricks/widgets/Panel.h"

#include "bricks/state/UserProgress.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Toggle.h"

namespace Pellorin::Bricks {

void Panel::OnCreate() {
    if (panel.showToggle) panel.showToggle->onValueChanged.Subscribe(*this, &Panel::OnOptionsToggleClick);
    for (Button* button : panel.hideButtons) {
        button->onClick.Subscribe(*this, [this] {
            // The button does not touch the content itself, so toggle and content cannot drift
            // apart.
            if (panel.showToggle) panel.showToggle->SetIsOn(false);
        });
    }
}

void Panel::OnOptionsToggleClick(bool value) {
    if (value) {
        Show();
    } else {
        Hide();
    }
}

void Panel::Show() {
    panel.content->SetActive(true);
}

void Panel::Hide() {
    panel.content->SetActive(false);
}

void Pause::OnEnable() {
    // The scale must be read before it is set to 0, or there would be nothing to go back to.
    resumeScale = Time::Scale();
    Time::SetScale(0);
}

// Whoever changed the scale meanwhile, such as the way back to the puzzle app, has the last word.
void Pause::OnDisable() {
    // A scale of 1 goes to 0 and back to 1, but if it was set to 0.5 during the pause, it stays
    // 0.5.
    if (Time::Scale() == 0) Time::SetScale(resumeScale);
}

void QuitButton::OnFirstFrame() {
    if (auto* button = GetNode().Get<Button>()) button->onClick.Subscribe(*this, [] { Engine::Current().Quit(); });
}

void RestartButton::OnFirstFrame() {
    if (auto* button = GetNode().Get<Button>()) button->onClick.Subscribe(*this, &RestartButton::OnClick);
}

void RestartButton::OnClick() {
    UserProgress& progress = UserProgress::Current();
    if (GameState* state = progress.GetGameState<GameState>(progress.CurrentGameId())) {
        // The game is marked as over and saved before the scene loads again, so that the reloaded
        // scene does not find it still running. With no state there is nothing to end, and only
        // the reload happens.
        state->SetIsGameOver(true);
        progress.SaveGameState(progress.CurrentGameId());
        progress.Save();
    }
    Engine& engine = Engine::Current();
    engine.LoadScene(engine.SceneName());
}

}  // namespace Pellorin::Bricks
