/*
 * Keeps one game built at a time, the preset at `currentGameIndex`, and fits the screen round it
 * to its state: playing, locked, over or minimized. Start, next, previous, purchase and a change
 * of canvas size all go through UpdateCurrentGame, which replaces the game and then sets the time
 * scale, panels and buttons. SetFieldLayout passes the matching trigger to the animator that the
 * current game carries. The time scale is shared with everything else that runs, so each path that
 * stops it relies on another to start it again.
 */
#include "bricks/select/GameSelector.h"

#include <algorithm>

#include <fmt/core.h>

#include "bricks/game/BaseGameController.h"
#include "bricks/select/MonetizeButton.h"
#include "bricks/select/PriceLabel.h"
#include "bricks/state/UserProgress.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Toggle.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/shell/AjustPositon.h"

namespace Pellorin::Bricks {

namespace {

constexpr int SIZE_FONT = 40;

}  // namespace

GameSelector::GameSelector(View view) : view(std::move(view)) {}

void GameSelector::OnCreate() {
    canvasSize = Engine::Current().CanvasSize();
    const std::string& saved = UserProgress::Current().CurrentGameId();
    const auto found = std::ranges::find(view.gamePresets, saved, &GamePreset::name);
    // A saved name that matches no preset falls back to the first one. The list must not be empty:
    // UpdateCurrentGame reads it with at(), which throws.
    currentGameIndex = found == view.gamePresets.end() ? 0 : static_cast<int>(found - view.gamePresets.begin());
    UpdateCurrentGame();
    if (view.next) view.next->onClick.Subscribe(*this, &GameSelector::OnNextClick);
    if (view.previous) view.previous->onClick.Subscribe(*this, &GameSelector::OnPreviousClick);
    if (view.monetizeButton) view.monetizeButton->PurchaseComplete.Subscribe(*this, &GameSelector::OnGamePurchased);
}

void GameSelector::OnResized() {
    const Vec2 size = Engine::Current().CanvasSize();
    // The exchange stores the new size and hands back the old one, so a call that leaves the
    // canvas unchanged does not rebuild the game.
    if (std::exchange(canvasSize, size) == size) return;
    // This and the time scale below are read before UpdateCurrentGame, which sets the scale afresh
    // and would wipe out the evidence of a pause.
    const bool minimized = !view.toggles.empty() && view.toggles.front()->IsOn();
    // The pause may be over the game, and holds it still on the new screen too.
    const bool held = Time::Scale() == 0;
    UpdateCurrentGame();
    if (minimized) {
        // Rebuilding starts in the big or middle layout, so the small one is applied again, along
        // with the toggles' places and the stopped time.
        MinimizeCurrentGame(true);
    } else if (held) {
        Time::SetScale(0);
    }
}

void GameSelector::OnUpdate() {
    const Engine& engine = Engine::Current();
    if (engine.KeyDown(platform::Key::Backspace) || engine.KeyDown(platform::Key::Escape)) Quit();
}

void GameSelector::Quit() {
    // The scale may be 0 from a locked or minimized game; left so, it would hold the next scene
    // still too.
    Time::SetScale(1);
    Engine::Current().LoadScene("Main");
}

bool GameSelector::IsCurrentLocked() const {
    const GamePreset& preset = view.gamePresets.at(currentGameIndex);
    // A free preset is never locked. For the others the preset's name doubles as the item's name
    // in the purchase records.
    return !preset.price.IsFree() && !UserProgress::Current().IsItemPurchased(preset.name);
}

// Replaces the current game by the preset at `currentGameIndex`. The order matters: `currentGame`
// must point to the new game before SetFieldLayout is called, since the trigger goes to that
// game's animator.
void GameSelector::UpdateCurrentGame() {
    if (BaseGameController* old = currentGame.Get()) {
        // Gone from this frame on, so that the old game hears no more input.
        old->GetNode().SetActive(false);
        old->GetNode().Destroy();
    }
    const GamePreset& preset = view.gamePresets.at(currentGameIndex);
    BaseGameController* game = nullptr;
    // `game` is set inside the lambda and used right after it, so the build has to be finished
    // when BuildWhole returns.
    BuildWhole([&] {
        game = &view.gameTemplate(preset, *view.gameParent);
        game->GetNode().SetName(preset.name);
    });
    currentGame = game;
    UserProgress::Current().SetCurrentGameId(preset.name);
    if (view.title) {
        std::string key = "BRICKS_GAME_" + preset.name;
        // Makes the localization key, so a preset named "classic" looks up "BRICKS_GAME_CLASSIC".
        // The letter is taken as unsigned because std::toupper is undefined for negative values.
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
        // The name, and the size of the field in smaller type.
        view.title->SetText(fmt::format("{}  <size={}>{}×{}</size>", LocalizationManager::GetInstance().GetValue(key),
                                        SIZE_FONT, preset.columns, preset.rows));
    }
    if (view.gameOver) view.gameOver->SetActive(false);

    const bool locked = IsCurrentLocked();
    // A locked game is built and visible but stands still. Setting 1 otherwise also lifts a stop
    // left by the game before.
    Time::SetScale(locked ? 0.f : 1.f);
    for (Node* shownWhenLocked : {view.priceLabel ? &view.priceLabel->GetNode() : nullptr,
                                  view.monetizeButton ? &view.monetizeButton->GetNode() : nullptr, view.fieldBlocker}) {
        if (shownWhenLocked) shownWhenLocked->SetActive(locked);
    }
    // A game over elsewhere hid the restart button; this game has its own.
    if (view.restartButton) view.restartButton->SetActive(!locked);
    // OnGameOver switches the pause button off, so each new game has to switch it on again.
    if (view.pauseButton) view.pauseButton->SetInteractable(true);
    if (!locked) {
        // Subscribed anew for each game, because the event belongs to the controller just built. A
        // locked game is not listened to.
        game->GameOver.Subscribe(*this, &GameSelector::OnGameOver);
        SetFieldLayout(BigField);
        return;
    }
    if (view.priceLabel) view.priceLabel->SetPrice(preset.name, preset.price);
    SetFieldLayout(MiddleField);
    if (view.monetizeButton) view.monetizeButton->SetPrice(preset.name, preset.price);
}

void GameSelector::OnNextClick() {
    currentGameIndex = (currentGameIndex + 1) % static_cast<int>(view.gamePresets.size());
    UpdateCurrentGame();
}

void GameSelector::OnPreviousClick() {
    const int count = static_cast<int>(view.gamePresets.size());
    // The count is added first because the remainder of a negative number is negative in C++. With
    // 4 presets, going back from 0 gives (0 - 1 + 4) % 4 = 3, while -1 % 4 would stay -1 and make
    // at() throw.
    currentGameIndex = (currentGameIndex - 1 + count) % count;
    UpdateCurrentGame();
}

void GameSelector::OnGamePurchased() {
    // Recorded before the rebuild, so that IsCurrentLocked now answers false and the game comes up
    // playable.
    UserProgress::Current().OnItemPurchased(view.gamePresets.at(currentGameIndex).name);
    UpdateCurrentGame();
}

// Leaves the time scale as it is. The visible `gameOver` node is also the record of this state,
// which MaximizeCurrentGame reads later.
void GameSelector::OnGameOver() {
    SetFieldLayout(MiddleField);
    if (view.fieldBlocker) view.fieldBlocker->SetActive(true);
    if (view.restartButton) view.restartButton->SetActive(false);
    if (view.gameOver) view.gameOver->SetActive(true);
    if (view.pauseButton) view.pauseButton->SetInteractable(false);
}

void GameSelector::MinimizeCurrentGame(bool value) {
    if (!value) {
        MaximizeCurrentGame();
        return;
    }
    PlaceToggles(MINIMIZED_TOGGLE_Y);
    Time::SetScale(0);
    SetFieldLayout(SmallField);
    if (view.navigation) view.navigation->SetActive(false);
}

// Undoes MinimizeCurrentGame. A locked or finished game returns early to the middle layout behind
// its blocker, so its time stays at the 0 set by minimizing until UpdateCurrentGame sets it again;
// only a game in play runs on.
void GameSelector::MaximizeCurrentGame() {
    PlaceToggles(TOGGLE_Y);
    const bool gameOverShown = view.gameOver && view.gameOver->ActiveSelf();
    if (view.navigation) view.navigation->SetActive(true);
    if (IsCurrentLocked() || gameOverShown) {
        SetFieldLayout(MiddleField);
        if (view.fieldBlocker) view.fieldBlocker->SetActive(true);
        return;
    }
    Time::SetScale(1);
    SetFieldLayout(BigField);
}

void GameSelector::PlaceToggles(float y) {
    for (std::size_t index = 0; index < view.toggles.size(); ++index) {
        // The first toggle stands at TOGGLE_X and later ones at the mirrored place, so more than
        // two would overlap.
        const float x = index == 0 ? TOGGLE_X : -TOGGLE_X;
        view.toggles[index]->GetNode().SetPosition({x, AjustPositon::AjustOffsetY() + y});
    }
}

// Clears all three triggers before a new one is set, so that a layout asked for earlier and not
// yet taken up cannot compete with it. Without a game or an animator there is nothing to clear.
void GameSelector::ResetTriggers() {
    Animator* animator = currentGame ? currentGame->FieldAnimator() : nullptr;
    if (!animator) return;
    for (const std::string_view trigger : {BigField, MiddleField, SmallField}) animator->ResetTrigger(trigger);
}

void GameSelector::SetFieldLayout(std::string_view trigger) {
    ResetTriggers();
    if (Animator* animator = currentGame ? currentGame->FieldAnimator() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace Pellorin::Bricks
