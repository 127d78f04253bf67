#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

inline namespace engine {

/// Throws small pictures out from its node's centre. Deactivating the node ends the effect without `onFinished`.
class ParticleEffect final : public Component {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        Range(float only) : min(only), max(only) {}
        Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };

    struct Settings {
        /// Each particle takes one of the sprites, or is a disc when there are none, and one of the colours.
        std::vector<Sprite> sprites{};
        std::vector<Color> colors{};
        /// Thrown all at once at the start.
        int count = 0;
        /// Thrown per second, for `duration` seconds or, with `loop`, until the effect is stopped.
        float rate = 0;
        float duration = 1;
        bool loop = false;
        Range lifetime{0.6f, 1};
        Range speed{200, 400};
        /// Degrees counter-clockwise from the right, and the whole angle round that direction.
        float direction = 90;
        float spread = 360;
        /// Downward, in units per second squared.
        float gravity = 0;
        /// The share of its speed that the air takes from a particle per second, as a rate of decay.
        float drag = 0;
        /// Degrees per second.
        Range spin{0};
        Range size{20, 36};
        /// A particle's scale at the end of its life.
        float endScale = 1;
        /// The last share of its life, over which a particle fades out.
        float fade = 0.4f;
        /// The size of the rectangle in which particles appear.
        Vec2 area{};
        /// No more than this many live at once, whatever the rate.
        int maxParticles = 120;
        bool playOnEnable = false;
        /// Runs on while the time scale is 0.
        bool unscaled = false;
    };
    using View = Settings;

    explicit ParticleEffect(Settings settings) : settings(std::move(settings)) {}

    /// The last particle has gone, and no more will come.
    Event<> onFinished;

    /// Throws from the start again. Particles that are in the air fly on.
    void Play();
    /// Throws no more. The effect finishes when those in the air have gone.
    void Stop();
    /// Ends the effect at once, without `onFinished`.
    void Clear();
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    void SetRate(float perSecond) { settings.rate = perSecond; }
    void SetColors(std::vector<Color> colors) { settings.colors = std::move(colors); }
    /// Of the effect's node.
    void SetActive(bool active);

private:
    struct Particle {
        Image* image;
        Color color;
        Vec2 velocity;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnUpdate() override;

    void Emit(float seconds);
    void Throw();
    Image& TakeImage();
    void Fly(Particle& particle, float seconds) const;
    void Retire(const Particle& particle);

    Settings settings;
    std::vector<Particle> particles;
    std::vector<Image*> spareImages;
    /// Particles that are due but not thrown yet, with the part of the next one.
    float owed = 0;
    float secondsLeft = 0;
    bool playing = false;
};

}  // namespace engine
