#pragma once

#include <string>
#include <vector>

#include "bricks/state/Price.h"

namespace Pellorin::Bricks {

/// One game of the selector, from config/bricks/games.json. Its name is the game id and the item name of its unlock.
struct GamePreset {
    std::string name;
    Price price;
    /// The grid: columns and rows.
    int columns = 5;
    int rows = 7;
    /// Rows per half second, falling and dropping.
    float speed = 1;
    float fallSpeed = 12;
    /// The chance of a coin per chain of merges.
    float coinProbability = 0.1f;
};

/// The presets in paging order, read once a run. A bad file stops the game with an error that names the place.
const std::vector<GamePreset>& GamePresets();

}  // namespace Pellorin::Bricks
