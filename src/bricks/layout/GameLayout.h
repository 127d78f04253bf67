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
    /// The room that the field has at full size.
    Vec2 area;
    /// Where the field goes while the theme panel is open: its centre's rise, and its scale.
    float smallRise = 0;
    float smallScale = 0.5f;
};

/// A preset's game, its field as large as the area allows, under the parent.
BricksGameController& BuildGame(const GamePreset& preset, Node& parent, const GameParts& parts);

}  // namespace Pellorin::Bricks
