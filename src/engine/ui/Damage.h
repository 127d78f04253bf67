#pragma once

#include <vector>

#include "platform/Pixels.h"

inline namespace engine {

/// The pixels that must be painted again, as a short list of rectangles.
class Damage {
public:
    void Add(platform::PixelRect area);
    std::vector<platform::PixelRect> Take();

private:
    std::vector<platform::PixelRect> areas;
};

}  // namespace engine
