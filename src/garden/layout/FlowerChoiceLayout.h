#pragma once

#include "engine/Geometry.h"
#include "garden/seeds/FlowerChoiceItem.h"

/// A seed's tile of a fixed size. In a list to choose from, make its node `Tappable` with `OnClick`.
FlowerChoiceItem& BuildFlowerChoiceItem(Node& parent, Vec2 size);
