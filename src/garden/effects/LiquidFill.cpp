/*
 * Draws water in a round bowl as two wavy shapes and animates them when the level changes.
 * `SetFillAmount` stores the target, a tween moves the shown level and the wave phase towards it,
 * and `Draw` rebuilds the mesh from these two at each step.
 */
#include "garden/effects/LiquidFill.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float SLOSH_SECONDS = 0.9f;
constexpr float WAVE_HEIGHT = 0.07f;
constexpr float WAVES_ACROSS = 1.2f;
constexpr int STEPS = 64;

/// The part of a disc round the origin that lies below a wavy surface.
std::vector<Vec2> Outline(float radius, float level, float phase) {
    // The range exceeds the disc by one wave height, so level 0 lies wholly below it and level 1
    // wholly above, whatever the phase.
    const float calmSurface = Lerp(-1 - WAVE_HEIGHT, 1 + WAVE_HEIGHT, level);
    std::vector<Vec2> surface;
    std::vector<Vec2> floor;
    for (int step = 0; step <= STEPS; ++step) {
        // Half the circle is enough: a rim point at x = 0.6 gives a column from -0.8 to 0.8.
        const Vec2 rim = Vec2{1, 0}.Rotated(180.f * step / STEPS);
        const float height = calmSurface + WAVE_HEIGHT * std::sin(rim.x * PI * WAVES_ACROSS + phase);
        if (height <= -rim.y) continue;
        surface.push_back(Vec2{rim.x, std::min(height, rim.y)} * radius);
        floor.push_back(Vec2{rim.x, -rim.y} * radius);
    }
    // Appending the floor in reverse closes the loop: across the surface, then back along the
    // bottom.
    surface.insert(surface.end(), floor.rbegin(), floor.rend());
    return surface;
}

}  // namespace

void LiquidFill::SetFillAmount(float amount) {
    if (Clamp01(amount) == fillAmount) return;
    fillAmount = Clamp01(amount);

    Tween::KillAll(*this);
    if (!GetNode().IsVisible()) {
        shownLevel = fillAmount;
        return Draw();
    }
    // Starting from what is shown now lets a change in mid-slosh continue without a jump. The
    // phase makes one full turn, so it ends where it began.
    Tween::Value(*this, 0, 1, SLOSH_SECONDS, [this, startLevel = shownLevel, startPhase = phase](float share) {
        shownLevel = Lerp(startLevel, fillAmount, share);
        phase = std::fmod(startPhase + 2 * PI * share, 2 * PI);
        Draw();
    });
}

void LiquidFill::Draw() {
    const float radius = GetNode().Size().x / 2;
    SetMesh(
        {.paths = {{.contours = {Outline(radius, shownLevel, PI - phase)}, .color = Color::White().WithAlpha(0.45f)},
                   {.contours = {Outline(radius, shownLevel, phase)}}}});
}
