#include "engine/widgets/ScrollMotion.h"

#include <algorithm>

#include "engine/Engine.h"

inline namespace engine {

namespace {

/// A glide loses all but 1/e of its speed in this many seconds.
constexpr float GLIDE_SECONDS = 0.4f;
constexpr float MAX_SPEED = 12000;
constexpr float REST_SPEED = 25;
constexpr float REST_DISTANCE = 0.5f;
/// Of the critically damped spring, per second.
constexpr float SPRING_RATE = 18;
/// The share of the finger's way that the content follows just beyond an end.
constexpr float EDGE_GIVE = 0.55f;
/// The finger's speed is taken over this last stretch of the drag.
constexpr double SAMPLE_SECONDS = 0.1;
/// A frame that follows a sleep or a stall must not swallow the movement.
constexpr float MAX_STEP_SECONDS = 1.f / 30;

/// How far the content goes beyond an end for a pull: ever less, and never as far as `limit`.
float Resisted(float pull, float limit) {
    return pull * EDGE_GIVE * limit / (limit + std::abs(pull) * EDGE_GIVE);
}

float PullFor(float overshoot, float limit) {
    return overshoot * limit / (EDGE_GIVE * std::max(1.f, limit - std::abs(overshoot)));
}

}  // namespace

float ScrollMotion::OnWholePixels(float length) {
    const float pixelsPerUnit = Engine::Current().CanvasToPixels().xAxis.x;
    return pixelsPerUnit > 0 ? std::round(length * pixelsPerUnit) / pixelsPerUnit : length;
}

float ScrollMotion::Clamped(float value) const {
    return std::clamp(value, 0.f, range);
}

void ScrollMotion::SetRange(float newRange, float newViewLength) {
    range = std::max(0.f, newRange);
    viewLength = std::max(1.f, newViewLength);
    target = Clamped(target);
}

void ScrollMotion::RestAt(float newPosition) {
    state = State::Resting;
    position = newPosition;
    velocity = 0;
}

void ScrollMotion::SettleAt(float newTarget) {
    state = State::Settling;
    target = Clamped(newTarget);
    Engine::Current().KeepAwake();
}

void ScrollMotion::Grab(float finger) {
    state = State::Held;
    velocity = 0;
    grip = Clamped(position) + PullFor(position - Clamped(position), viewLength) - finger;
    samples.clear();
}

void ScrollMotion::Follow(float finger) {
    if (!IsHeld()) return;
    const float unresisted = finger + grip;
    position = Clamped(unresisted) + Resisted(unresisted - Clamped(unresisted), viewLength);
    samples.push_back({Time::UnscaledNow(), finger});
    ForgetOldSamples();
}

void ScrollMotion::ForgetOldSamples() {
    std::erase_if(samples, [](Sample sample) { return sample.time < Time::UnscaledNow() - SAMPLE_SECONDS; });
}

void ScrollMotion::Release() {
    if (!IsHeld()) return;
    ForgetOldSamples();
    if (!samples.empty() && samples.back().time > samples.front().time) {
        const auto seconds = static_cast<float>(samples.back().time - samples.front().time);
        velocity = std::clamp((samples.back().finger - samples.front().finger) / seconds, -MAX_SPEED, MAX_SPEED);
    }
    if (!IsInRange()) velocity = 0;
    state = State::Gliding;
}

void ScrollMotion::Advance() {
    if (IsResting() || IsHeld()) return;
    Engine::Current().KeepAwake();
    const float seconds = std::min(Time::UnscaledDelta(), MAX_STEP_SECONDS);
    state == State::Gliding ? Glide(seconds) : Settle(seconds);
}

void ScrollMotion::Glide(float seconds) {
    const float kept = std::exp(-seconds / GLIDE_SECONDS);
    position += velocity * GLIDE_SECONDS * (1 - kept);
    velocity *= kept;
    if (!IsInRange()) return SettleAt(position);
    if (std::abs(velocity) < REST_SPEED) RestAt(position);
}

void ScrollMotion::Settle(float seconds) {
    const float away = position - target;
    const float drift = velocity + SPRING_RATE * away;
    const float decay = std::exp(-SPRING_RATE * seconds);
    position = target + (away + drift * seconds) * decay;
    velocity = (velocity - SPRING_RATE * drift * seconds) * decay;
    if (std::abs(position - target) < REST_DISTANCE && std::abs(velocity) < REST_SPEED) RestAt(target);
}

}  // namespace engine
