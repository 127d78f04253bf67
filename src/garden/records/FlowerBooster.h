#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class Json;

/// A kind of care that makes the flower grow at once, with the player's stock of it.
struct FlowerBooster {
    enum class BoosterType { Watering, Fertilize, Deworming, Sunshine, MagicWater };

    /// Takes the free use, or else one from the stock, and starts the cool-down. False when it is not ready.
    bool Use();
    bool HasUses() const { return beFree || hasNum > 0; }
    bool IsCoolingDown() const { return GetLeftCD() > 0; }

    void AddBooster(int num);
    /// Ends the cool-down.
    void FreshCD();
    int GetMaxCD() const { return CDTime; }
    /// Whole seconds; 0 or less once the cool-down is over.
    std::int64_t GetLeftCD() const;
    bool BeFree() const { return beFree; }
    /// Also ends the cool-down.
    void SetBeFree(bool value);

    Json Save() const;
    void Load(const Json& jsonObj);

    BoosterType boosterType = BoosterType::Watering;
    /// The growth that one use adds.
    int growUpVal = 0;
    /// The cool-down in seconds, and its end in Unix seconds.
    int CDTime = 0;
    double CDEndTime = 0;
    int hasNum = 0;
    bool beFree = false;
};

using BoosterType = FlowerBooster::BoosterType;

inline constexpr std::array<std::string_view, 5> BOOSTER_TYPE_NAMES{"Watering", "Fertilize", "Deworming", "Sunshine",
                                                                    "MagicWater"};

constexpr std::string_view NameOf(BoosterType type) {
    return BOOSTER_TYPE_NAMES.at(static_cast<std::size_t>(type));
}
