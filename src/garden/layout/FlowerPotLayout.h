#pragma once

#include "engine/Fwd.h"
#include "engine/Geometry.h"
#include "garden/FlowerPot.h"

/// A pot with its plant is this much as wide as it is high.
inline constexpr float FLOWER_POT_ASPECT = 0.6f;

/// An empty pot of a fixed height, plant included: in its place in a row or column, or else centred in the parent.
FlowerPot& BuildFlowerPot(Node& parent, float height);
/// The size of the plant in such a pot.
Vec2 FlowerPotPlantSize(float height);
