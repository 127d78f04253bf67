#pragma once

#include <vector>

#include "garden/records/Flower.h"
#include "garden/records/FlowerTaskData.h"

class Config;

/// The garden as a new player finds it, from config/garden.json: `RunWide<GardenConfig>()`.
struct GardenConfig {
    GardenConfig();
    explicit GardenConfig(const Config& config);

    std::vector<Flower> flowers;
    /// In the order in which they unlock.
    std::vector<FlowerSeed> seeds;
    /// One for each `FlowerType`, in its order.
    std::vector<FlowerReward> rewards;
    /// One for each `BoosterType`, in its order; save files rely on that.
    std::vector<FlowerBooster> boosters;
    std::vector<FlowerTaskData> tasks;
};
