#pragma once

#include <vector>

#include "bricks/game/Brick.h"
#include "engine/Geometry.h"
#include "engine/scene/Routine.h"

namespace Pellorin::Bricks {

struct ThemePreset;

/// A brick with a number. It takes its colours from the active theme, and moves, lands and merges on game time.
class NumberedBrick final : public Brick {
public:
    struct View {
        /// The coloured body, the brick's picture.
        Image* sprite = nullptr;
        /// The number as text, and as a picture; either may be absent.
        Text* label = nullptr;
        Image* labelImage = nullptr;
        /// Plays "Land", "Merge", "Blink" and "Default" on the brick's face.
        Animator* animator = nullptr;
        float moveDuration = 0.08f;
    };

    explicit NumberedBrick(View view) : Brick({view.sprite}), view(view) {}

    int Number() const { return number; }
    void SetNumber(int value);
    int ColorIndex() const { return colorIndex; }
    /// Recolours at once with the active theme.
    void SetColorIndex(int index);
    bool IsDestroyed() const { return isDestroyed; }
    void UpdateColors(const ThemePreset& theme);

    void DoLocalMove(Vec2 position, Action onComplete = {});
    void DoLocalPath(std::vector<Vec2> positions, Action onComplete = {});
    void DoLandingAnimation(Action onComplete = {});
    void DoMergingAnimation(Action onComplete = {});
    void DoBlinkingAnimation();
    void DoStopBlinking();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    Routine LocalMove(Vec2 position, Action onComplete);
    Routine LocalPath(std::vector<Vec2> positions, Action onComplete);
    void Animate(std::string_view trigger, Action onComplete);

    View view;
    int number = 0;
    int colorIndex = 0;
    bool isDestroyed = false;
};

}  // namespace Pellorin::Bricks
