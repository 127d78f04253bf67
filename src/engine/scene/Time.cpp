/*
 * Answers static queries from the current engine's clock, which Advance moves on by one frame per
 * call, keeping a scaled and an unscaled reckoning side by side.
 */
#include "engine/scene/Time.h"

#include "engine/Engine.h"

inline namespace engine {

float Time::Delta() {
    return Engine::Current().time.delta;
}

float Time::UnscaledDelta() {
    return Engine::Current().time.unscaledDelta;
}

double Time::Now() {
    return Engine::Current().time.now;
}

double Time::UnscaledNow() {
    return Engine::Current().time.unscaledNow;
}

long Time::FrameCount() {
    return Engine::Current().time.frameCount;
}

float Time::Scale() {
    const Time& time = Engine::Current().time;
    return time.holds > 0 ? 0 : time.scale;
}

void Time::SetScale(float scale) {
    Engine::Current().time.scale = scale;
}

void Time::Hold() {
    ++Engine::Current().time.holds;
}

void Time::Release() {
    --Engine::Current().time.holds;
}

void Time::Advance(float seconds) {
    unscaledDelta = seconds;
    // Scale reads 0 while a hold is open, so delta is 0 and now stands still, yet unscaledNow and
    // frameCount go on.
    delta = seconds * Scale();
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;
}

}  // namespace engine
