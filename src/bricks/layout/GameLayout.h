#pragma once

#include "bricks/game/BricksGameController.h"
#include "bricks/state/GamePreset.h"

namespace Pellorin::Bricks {

/// What a game takes from the screen round it.
struct GameParts {
    Node* nextBrickPoint = nullptr;
    /// The side of the next brick's preview.
    float previewSize = 100;
    PlaySfx* landingSfx = nullptr;
    PlaySfx* mergingSfx = nullptr;
    PlaySfx* moveSfx = nullptr;
    /// While the theme panel is open, the field shrinks into the part of its room above this height, at most to this
    /// scale.
    float smallFloor = 0;
    float smallScale = 0.56f;
};

/// A preset's game, its field as large as the parent allows.
BricksGameController& BuildGame(const GamePreset& preset, Node& parent, const GameParts& parts);

}  // namespace Pellorin::Bricks
