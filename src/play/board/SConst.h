#pragma once

struct SConst {
    /// The mistake that ends a game.
    static constexpr int MAX_MISTSKES = 3;
};
