#pragma once

#include <functional>

inline namespace engine {

/// Maps the share of the time that has passed to the share of the way, which may overshoot.
using Curve = std::function<float(float)>;

namespace Ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutSine(float t);
/// An S with flat ends.
float Smooth(float t);
/// Pulls back before it sets off.
float InBack(float t);
/// Overshoots before it settles.
float OutBack(float t);

}  // namespace Ease

}  // namespace engine
