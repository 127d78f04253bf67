/*
 * Easing curves as plain functions of a share from 0 to 1; the Out curves turn their In curve
 * round, as 1 - In(1 - t).
 */
#include "engine/tween/Ease.h"

#include "engine/Geometry.h"

inline namespace engine {
namespace Ease {

float Linear(float t) {
    return t;
}

float InQuad(float t) {
    return t * t;
}

float OutQuad(float t) {
    return 1 - InQuad(1 - t);
}

float InCubic(float t) {
    return t * t * t;
}

float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}

float InOutSine(float t) {
    return (1 - std::cos(PI * t)) / 2;
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

float InBack(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
    // Below 0 until t is about 0.63: at 0.5 it gives about -0.09.
    return t * t * (t + TEN_PERCENT_OVERSHOOT * (t - 1));
}

float OutBack(float t) {
    return 1 - InBack(1 - t);
}

}  // namespace Ease
}  // namespace engine
