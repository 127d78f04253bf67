#pragma once

#include <string_view>

/// What solved puzzles have added to the growth pool since the home screen last showed it: `RunWide<EarnedGrowth>()`.
struct EarnedGrowth {
    /// The points for one puzzle of that group, whose id may be in any letter case.
    static int ForGroup(std::string_view groupId);

    int FlowerGrowVal = 0;
};
