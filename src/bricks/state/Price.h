#pragma once

namespace Pellorin::Bricks {

enum class PriceType { Coins = 0, Ads = 1 };

/// What an item of the bricks game costs: coins, or rewarded ads to watch.
struct Price {
    PriceType type = PriceType::Coins;
    int value = 0;

    /// A value of 0 or less.
    bool IsFree() const { return value <= 0; }
};

}  // namespace Pellorin::Bricks
