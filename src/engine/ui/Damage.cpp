#include "engine/ui/Damage.h"

#include <utility>

inline namespace engine {

namespace {

constexpr std::size_t MAX_AREAS = 24;
/// Painting this many pixels for nothing costs about as much as painting one more rectangle.
constexpr int CHEAP_WASTE = 1500;

int Waste(platform::PixelRect first, platform::PixelRect second) {
    return first.Union(second).Area() - first.Area() - second.Area();
}

}  // namespace

void Damage::Add(platform::PixelRect area) {
    if (area.IsEmpty()) return;
    while (!areas.empty()) {
        const auto closest = std::ranges::min_element(areas, {}, [&](auto other) { return Waste(area, other); });
        if (closest->Union(area) == *closest) return;
        if (areas.size() < MAX_AREAS && Waste(area, *closest) > CHEAP_WASTE) break;
        area = area.Union(*closest);
        areas.erase(closest);
    }
    areas.push_back(area);
}

std::vector<platform::PixelRect> Damage::Take() {
    return std::exchange(areas, {});
}

}  // namespace engine
