/*
 * Keeps a brick's number and colours on view, and runs its moves and animations. Colours come from
 * the current theme by way of `colorIndex`, and are applied again whenever the index or the theme
 * changes. Moves are routines that step the outer node frame by frame, while landing and merging
 * set a trigger on the animator and call back after a fixed wait.
 */
#include "bricks/game/NumberedBrick.h"

#include <algorithm>
#include <string>

#include "bricks/game/MoveHelper.h"
#include "bricks/theme/ThemeController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Animator.h"

namespace Pellorin::Bricks {

namespace {

/// The landing and merging animations, and how long the game waits for them.
constexpr float ANIMATION_SECONDS = 0.25f;

}  // namespace

void NumberedBrick::SetNumber(int value) {
    number = value;
    if (view.label) view.label->SetText(std::to_string(value));
}

void NumberedBrick::SetColorIndex(int index) {
    colorIndex = index;
    // Without a theme only the index is kept, and the colours follow on the first frame or with
    // the next theme change.
    if (const auto& theme = ThemeController::Instance().CurrentTheme()) UpdateColors(*theme);
}

void NumberedBrick::UpdateColors(const ThemePreset& theme) {
    const bool pictures = theme.label.labelType == LabelType::Sprite;
    const Color labelColor = Pick(theme.labelColors, colorIndex);
    if (view.label) {
        view.label->SetActive(!pictures);
        view.label->SetColor(labelColor);
    }
    if (view.labelImage) {
        view.labelImage->SetActive(pictures);
        if (pictures && theme.label.collection) {
            // The picture is chosen by the colour index, not by the number, so the two must be
            // kept in step by whoever sets them.
            view.labelImage->SetSprite(Clamped(theme.label.collection->sprites, colorIndex));
            view.labelImage->SetColor(labelColor);
        }
    }
    if (Image* body = Sprite()) body->SetColor(Pick(theme.spriteColors, colorIndex));
}

void NumberedBrick::OnFirstFrame() {
    ThemeController& themes = ThemeController::Instance();
    if (themes.CurrentTheme()) UpdateColors(*themes.CurrentTheme());
    themes.ThemeChanged.Subscribe(*this, &NumberedBrick::UpdateColors);
}

void NumberedBrick::OnDestroy() {
    // Ends the subscription made on the first frame, so that a later theme change does not reach a
    // brick that is gone.
    ThemeController::Instance().ThemeChanged.Unsubscribe(*this);
    isDestroyed = true;
}

void NumberedBrick::DoLocalMove(Vec2 position, Action onComplete) {
    StartRoutine(LocalMove(position, std::move(onComplete)));
}

Routine NumberedBrick::LocalMove(Vec2 position, Action onComplete) {
    Node& node = GetNode();
    const Vec2 start = node.Position();
    // Counts a frame from the outset, so the first step already moves: at 0.016 seconds a frame
    // and a duration of 0.08, it covers a fifth of the way.
    float elapsed = Time::Delta();
    while (elapsed < view.moveDuration) {
        node.SetPosition(start + (position - start) * Clamp01(elapsed / view.moveDuration));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop ends before the share reaches 1, so this line puts the brick exactly on its target.
    // A duration of zero comes straight here.
    node.SetPosition(position);
    if (onComplete) onComplete();
}

void NumberedBrick::DoLocalPath(std::vector<Vec2> positions, Action onComplete) {
    StartRoutine(LocalPath(std::move(positions), std::move(onComplete)));
}

// The list is taken by value, because the routine outlives the call that started it. Each leg
// takes a full `moveDuration`, however short, and an empty list completes without moving.
Routine NumberedBrick::LocalPath(std::vector<Vec2> positions, Action onComplete) {
    for (const Vec2 position : positions) co_await LocalMove(position, {});
    if (onComplete) onComplete();
}

void NumberedBrick::DoLandingAnimation(Action onComplete) {
    Animate("Land", std::move(onComplete));
}

void NumberedBrick::DoMergingAnimation(Action onComplete) {
    Animate("Merge", std::move(onComplete));
}

void NumberedBrick::DoBlinkingAnimation() {
    if (view.animator) view.animator->SetTrigger("Blink");
}

void NumberedBrick::DoStopBlinking() {
    if (view.animator) view.animator->SetTrigger("Default");
}

void NumberedBrick::Animate(std::string_view trigger, Action onComplete) {
    if (view.animator) view.animator->SetTrigger(trigger);
    // The wait is a timer and not a signal from the animator, so the callback comes even when the
    // brick has no animator.
    if (onComplete) MoveHelper::DelayedCall(*this, ANIMATION_SECONDS, std::move(onComplete));
}

}  // namespace Pellorin::Bricks
