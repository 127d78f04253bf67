/*
 * Runs bursts and streams of short-lived images. `Play` only records how many particles are owed
 * and for how long more will come; each `OnUpdate` then pays that debt through `Emit` and `Throw`,
 * moves what is in the air with `Fly`, and passes expired particles to `Retire`. Their images wait
 * inactive in `spareImages`, from which `TakeImage` draws before it adds another child node.
 */
#include "engine/widgets/ParticleEffect.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "platform/Random.h"

inline namespace engine {

namespace {

/// A frame that follows a sleep or a stall must not swallow the effect.
constexpr float MAX_STEP_SECONDS = 1.f / 20;

/// The effects' own generator: how many of them play has no bearing on what the machine's generator draws next.
struct ParticleDice {
    static constexpr std::uint64_t SEED = 0x5eed;
    platform::Random random{SEED};
};

float Draw(ParticleEffect::Range range) {
    return Lerp(range.min, range.max, RunWide<ParticleDice>().random.Value());
}

float DrawWithin(float span) {
    return Draw({-span / 2, span / 2});
}

// Both callers check first that `choices` is not empty, as there is no index to draw otherwise.
template <class T>
const T& DrawFrom(const std::vector<T>& choices) {
    return choices[RunWide<ParticleDice>().random.Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void ParticleEffect::Play() {
    playing = true;
    // A steady stream begins with a particle, not with a wait for one.
    owed = static_cast<float>(std::max(settings.count, settings.rate > 0 ? 1 : 0));
    // A pure burst gets 0 seconds, yet still comes out, since `Emit` throws what is owed whatever
    // the time left. Infinity stays infinite when a frame is subtracted, so a loop ends only
    // through `Stop` or `Clear`.
    secondsLeft = settings.loop ? std::numeric_limits<float>::infinity() : (settings.rate > 0 ? settings.duration : 0);
    Engine::Current().KeepAwake();
}

void ParticleEffect::Stop() {
    owed = secondsLeft = 0;
}

void ParticleEffect::Clear() {
    Stop();
    playing = false;
    for (const Particle& particle : std::exchange(particles, {})) Retire(particle);
}

void ParticleEffect::SetActive(bool active) {
    GetNode().SetActive(active);
}

void ParticleEffect::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleEffect::OnUpdate() {
    const float seconds = std::min(settings.unscaled ? Time::UnscaledDelta() : Time::Delta(), MAX_STEP_SECONDS);
    if (!playing || seconds <= 0) return;
    // An endless effect that is out of sight stands still and lets the engine rest. One with an
    // end runs on unseen, so that it can still raise `onFinished`.
    if (std::isinf(secondsLeft) && !GetNode().IsVisible()) return;
    Engine::Current().KeepAwake();

    Emit(seconds);
    for (Particle& particle : particles) Fly(particle, seconds);
    // Gathers the living at the front, in no particular order. The expired must give back their
    // images before they are erased.
    const auto gone =
        std::partition(particles.begin(), particles.end(), [](const auto& each) { return each.age < each.lifetime; });
    std::for_each(gone, particles.end(), [this](const Particle& particle) { Retire(particle); });
    particles.erase(gone, particles.end());

    // Settled before the event is raised, so a listener may call `Play` again and have it hold.
    playing = secondsLeft > 0 || !particles.empty();
    if (!playing) onFinished.Raise();
}

void ParticleEffect::Emit(float seconds) {
    const float emitting = std::min(seconds, secondsLeft);
    secondsLeft -= emitting;
    owed += settings.rate * emitting;
    // At a rate of 10, a step of 0.05 s adds 0.5, so every second such step throws one.
    for (; owed >= 1 && ParticleCount() < settings.maxParticles; --owed) Throw();
    // Whole particles that found no room are dropped, not saved up: a count of 200 with room for
    // 120 leaves 80 owed, which becomes 0. Only the fraction carries over.
    owed -= std::floor(owed);
}

void ParticleEffect::Throw() {
    Image& image = TakeImage();
    if (!settings.sprites.empty()) image.SetSprite(DrawFrom(settings.sprites));
    const float size = Draw(settings.size);
    const float spin = Draw(settings.spin);
    const Vec2 start{DrawWithin(settings.area.x), DrawWithin(settings.area.y)};
    image.GetNode().Place(Anchor::Center, start, {size, size}).SetRotation(spin == 0 ? 0 : DrawWithin(360));

    // Half the spread lies on either side: direction 90 with spread 60 gives headings from 60 to
    // 120.
    const float heading = settings.direction + DrawWithin(settings.spread);
    particles.push_back({.image = &image,
                         .color = settings.colors.empty() ? Color::White() : DrawFrom(settings.colors),
                         .velocity = Vec2{Draw(settings.speed), 0}.Rotated(heading),
                         .spin = spin,
                         .lifetime = Draw(settings.lifetime)});
}

Image& ParticleEffect::TakeImage() {
    if (spareImages.empty()) return GetNode().AddChild("particle").IgnoreLayout().Add<Image>(Shape{.radius = ROUND});
    Image& image = *spareImages.back();
    spareImages.pop_back();
    image.SetActive(true);
    return image;
}

void ParticleEffect::Fly(Particle& particle, float seconds) const {
    particle.age += seconds;
    // `OnUpdate` retires it in this same frame, so its last look does not matter.
    if (particle.age >= particle.lifetime) return;
    // The exponential makes the decay the same however the time is cut into frames.
    particle.velocity = particle.velocity * std::exp(-settings.drag * seconds) - Vec2{0, settings.gravity * seconds};

    const float lived = particle.age / particle.lifetime;
    // With a fade of 0.4 a particle keeps its full opacity until 0.6 of its life; at 0.8 it has
    // half.
    const float opacity = settings.fade > 0 ? Clamp01((1 - lived) / settings.fade) : 1;
    Node& node = particle.image->GetNode();
    node.SetPosition(node.Position() + particle.velocity * seconds);
    node.SetRotation(node.Rotation() + particle.spin * seconds).SetScale(Lerp(1.f, settings.endScale, lived));
    particle.image->SetColor(particle.color.WithAlpha(particle.color.a * opacity));
}

void ParticleEffect::Retire(const Particle& particle) {
    particle.image->SetActive(false);
    spareImages.push_back(particle.image);
}

}  // namespace engine
