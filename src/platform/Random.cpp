#include "platform/Random.h"

#include <fmt/core.h>

#include <cmath>
#include <random>

namespace platform {

// The standard fixes this engine's numbers but not its distributions', so the ranges are worked out here.
struct Random::Generator {
    std::mt19937_64 next;
};

Random::Random(std::uint64_t seed) : generator(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::~Random() = default;

std::uint64_t Random::FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // With 64 bits for a span of at most 32, the remainder's bias is too small to be seen.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator->next() % span));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

float Random::Value() {
    constexpr int FLOAT_BITS = 24;
    return static_cast<float>(generator->next() >> (64 - FLOAT_BITS)) / (1 << FLOAT_BITS);
}

std::string Random::Guid() {
    const std::uint64_t high = generator->next();
    const std::uint64_t low = generator->next();
    constexpr std::uint64_t VARIANT = 0x8000;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       VARIANT | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace platform
