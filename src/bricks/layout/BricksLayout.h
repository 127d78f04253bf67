#pragma once

#include "engine/Fwd.h"

namespace Pellorin::Bricks {

/// The scene "Game": the bricks game with its selector, panels and bars.
void BuildBricksScene(Node& root);

}  // namespace Pellorin::Bricks
