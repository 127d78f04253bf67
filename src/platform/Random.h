#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace platform {

/// Random numbers that repeat exactly for a seed, on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    static std::uint64_t FreshSeed();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();
    /// A version 4 GUID in its usual text form.
    std::string Guid();

    template <class List>
    void Shuffle(List& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

}  // namespace platform
