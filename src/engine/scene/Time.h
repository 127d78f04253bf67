#pragma once

inline namespace engine {

/// Game time, in seconds. It advances only in frames; the wall clock is `Machine().clock`.
class Time {
public:
    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    static long FrameCount();
    /// 0 holds everything that runs on game time.
    static float Scale();
    static void SetScale(float scale);
    /// Until each `Hold` has had its `Release`, the scale reads as 0, whatever the game sets it to.
    static void Hold();
    static void Release();

private:
    friend class Engine;
    void Advance(float seconds);

    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int holds = 0;
    double now = 0;
    double unscaledNow = 0;
    long frameCount = 0;
};

}  // namespace engine
