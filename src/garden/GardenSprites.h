#pragma once

#include "engine/render/Sprite.h"
#include "garden/records/Flower.h"

/// The garden's pictures; assets/art/garden/README.md describes them.
namespace GardenSprites {

inline constexpr char POT[] = "garden/pot";
inline constexpr char FIRST_SPROUT[] = "garden/small_little";
inline constexpr char SECOND_SPROUT[] = "garden/little_plant";
inline constexpr char FRAGMENT[] = "garden/fragment";
/// Stands for growth points.
inline constexpr char GROWTH[] = "garden/particle/heart";

/// In bud and in flower, both in the flower's colour.
Sprite YoungPlant(const Flower& flower);
Sprite Blossom(const Flower& flower);
Sprite Booster(BoosterType type);

}  // namespace GardenSprites
