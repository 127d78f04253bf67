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
    return Engine::Current().time.scale;
}

void Time::SetScale(float scale) {
    Engine::Current().time.scale = scale;
}

void Time::Advance(float seconds) {
    unscaledDelta = seconds;
    delta = seconds * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;
}

}  // namespace engine
