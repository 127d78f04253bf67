#pragma once

struct FlowerConst {
    /// Fragments that make a seed plantable, and the most that it holds.
    static constexpr int FLOWER_SEED = 10;
    /// The new-seed and the free-booster countdown, in seconds.
    static constexpr int GAP_TIME_SCE = 432000;
    static constexpr int GAP_TIME_SCE_BOOSTER = 86400;
    /// Seconds for each point of the growth pool's refill.
    static constexpr int GAP_GROW_VAL_REL_MIN = 300;
    static constexpr int MAX_GROW_VAL = 60;
    /// The growth at which a flower blossoms.
    static constexpr int FLOWER_MAX_VALUE = 600;
    /// The least that a refill adds.
    static constexpr int GROW_ADD_VAL_PER_TIME_ROUND = 1;
    /// Growth points for each duplicate fragment.
    static constexpr int EXCHANGE_GROW_VAL_FATOR = 5;

    /// The growth pool's cap.
    static constexpr int GetRealMaxGrowVal() { return MAX_GROW_VAL + 100; }
};
