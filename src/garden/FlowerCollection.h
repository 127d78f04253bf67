#pragma once

#include <array>
#include <optional>
#include <vector>

#include "garden/records/Flower.h"

/// The pointers hold for as long as the collection lives.
using FlowerList = std::vector<Flower*>;

/// Every flower, which of them the player has, their seeds and the types' rewards: the part of `FlowerManager` that
/// knows no screen. There is one record for each id, so the player's flower and the configured one are the same object.
class FlowerCollection {
public:
    /// The blossom counts at which more seeds unlock, and how many are unlocked in all from then on.
    struct UnlockStep {
        int blossoms;
        int seeds;
    };
    static constexpr std::array<UnlockStep, 17> UNLOCK_STEPS{{{0, 1},
                                                              {1, 4},
                                                              {3, 8},
                                                              {5, 12},
                                                              {8, 16},
                                                              {12, 20},
                                                              {16, 24},
                                                              {20, 28},
                                                              {24, 32},
                                                              {28, 36},
                                                              {32, 40},
                                                              {36, 44},
                                                              {40, 48},
                                                              {44, 52},
                                                              {48, 56},
                                                              {52, 60},
                                                              {56, 64}}};

    // Flowers. The player's come in the order in which they unlocked.
    Flower* GetFlowerInCfg(int flowerId);
    Flower* GetFlowerUserHas(int flowerId) const;
    FlowerList GetFlowers(FlowerType flowerType);
    std::size_t FlowerCount() const { return cfgFlowers.size(); }
    FlowerList GetUserFlowers(FlowerState flowerState) const;
    bool HasNewFlower() const;
    bool HasNewFlowerImg() const;

    // Seeds.
    /// The player's flowers that have not been planted.
    FlowerList GetSeedList() const;
    FlowerList GetCanPlantSeedList() const;
    /// The first seed that is ready to plant, if any.
    Flower* GetQuictPlantingFlower() const;
    bool HasSeed(int seedId) const;
    int GetSeedFragmentsNum(int flowerId) const;
    /// Draws the flower that `num` fragments go to, and changes nothing. Empty while the player has no flower.
    std::optional<FlowerSeed> GetSeedFragments(int num) const;
    /// Unlocks the seeds that the blossoms so far have earned, and returns their flowers.
    FlowerList UnlockSeeds();

    // The types' rewards.
    const FlowerReward* GetFlowerReward(FlowerType flowerType) const;
    bool GetRewardGotState(FlowerType flowerType) const { return rewardGotState.at(Index(flowerType)); }
    void SetRewardGotState(FlowerType flowerType) { rewardGotState.at(Index(flowerType)) = true; }
    bool AllFlowerBeBlossomInType(FlowerType flowerType) const;
    /// Whether some type is complete and its reward not yet taken.
    bool HasFlowerBoossomCanReward() const;

protected:
    FlowerCollection();
    ~FlowerCollection() = default;

    /// False when that flower's seed is not unlocked.
    bool GiveFragments(int num, int flowerId);
    /// Adds the collection's keys to the manager's record.
    void SaveCollection(Json& saveData) const;
    /// An absent record gives a new player's collection. Returns the flower that is growing, if any.
    Flower* LoadCollection(const Json& saveData);

private:
    static constexpr std::size_t Index(FlowerType flowerType) { return static_cast<std::size_t>(flowerType); }

    bool CanPlant(const Flower& flower) const;
    bool NeedsFragments(const FlowerSeed& seed) const;
    int SeedsEarned() const;
    Flower* LoadUserFlower(const Json& record);
    Flower* LoadCurrentFlower(const Json& record);

    std::vector<Flower> cfgFlowers;
    const std::vector<FlowerSeed>& cfgFlowerSeeds;
    const std::vector<FlowerReward>& cfgFlowerRewards;

    FlowerList uFlowers;
    std::vector<FlowerSeed> unlockSeeds;
    std::array<bool, FLOWER_TYPE_COUNT> rewardGotState{};
};
