#pragma once

#include <vector>

inline namespace engine {

/// How scrolled content moves along one axis: it follows a finger, glides on, resists beyond its ends and springs
/// to rest. Positions run from 0 to the range, in canvas units; time is unscaled.
class ScrollMotion {
public:
    /// The length nearest to `length` that is a whole number of pixels.
    static float OnWholePixels(float length);

    float Position() const { return position; }
    float Velocity() const { return velocity; }
    /// Where the present movement is bound, as far as that is known.
    float Destination() const { return state == State::Settling ? target : position; }
    bool IsHeld() const { return state == State::Held; }
    bool IsResting() const { return state == State::Resting; }
    bool IsInRange() const { return position >= 0 && position <= range; }

    /// `viewLength` bounds how far the content can be pulled beyond its ends.
    void SetRange(float newRange, float newViewLength);
    /// Ends any movement, and any hold.
    void RestAt(float newPosition);
    /// Springs to the nearest position in range.
    void SettleAt(float newTarget);

    /// `finger` grows in the direction in which the position does.
    void Grab(float finger);
    void Follow(float finger);
    /// Lets the content glide on at the finger's speed.
    void Release();

    /// Moves on by one frame.
    void Advance();

private:
    enum class State { Resting, Held, Gliding, Settling };

    struct Sample {
        double time;
        float finger;
    };

    float Clamped(float value) const;
    void ForgetOldSamples();
    void Glide(float seconds);
    void Settle(float seconds);

    State state = State::Resting;
    float range = 0;
    float viewLength = 1;
    float position = 0;
    float velocity = 0;
    float target = 0;
    /// From the finger to where the content would be if its ends did not resist.
    float grip = 0;
    std::vector<Sample> samples;
};

}  // namespace engine
