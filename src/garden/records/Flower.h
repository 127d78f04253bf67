#pragma once

#include <array>
#include <string>
#include <string_view>

#include "garden/records/FlowerBooster.h"
#include "garden/records/FlowerConst.h"
#include "progression/tasks/RewardData.h"

/// One flower of the collection, and how far the player has come with it. The enums' numbers are in save files.
struct Flower {
    enum class FlowerType {
        Hyacinth,
        Tulip,
        Lily,
        Carnation,
        Sunflower,
        Lavender,
        Jasmine,
        ForgetMeNot,
        Hydrangea,
        CallaLily,
        BabysBreath,
        MorningGlory,
        Peony,
        LilyOfTheValley,
        Phalaenopsis,
        Pansy,
        Iris,
        Gladiolus,
        Violet
    };
    enum class FlowerState { None, Seed, Grow, Blossom };
    enum class FlowerColor { white, pink, blue, purple, yellow, orange, red, none };
    enum class FlowerGrowFreeState { Watering, Fertilize, Deworming, Sunshine, MagicWater };

    /// An unlocked seed, or an offer of fragments for one.
    struct FlowerSeed {
        Json Save() const;
        void Load(const Json& jsonObj);

        int flowerId = 0;
        FlowerType flowerType = FlowerType::Hyacinth;
        int Condition = 0;
        /// Fragments.
        int collectNum = 0;
        bool isLock = true;
        /// In an offer: the seed needs the fragments. Otherwise they are duplicates, which turn into growth.
        bool seedNotEnough = false;
    };

    struct FlowerRewardData {
        BoosterType boosterType = BoosterType::Watering;
        int rewardNum = 0;
    };

    /// What a type pays once all its flowers have blossomed.
    struct FlowerReward {
        FlowerType flowerType = FlowerType::Hyacinth;
        RewardData rewardData;
        FlowerRewardData flowerRewardData;
    };

    // Texts, in the current language.
    std::string GetName() const;
    std::string GetColorName() const;
    /// "Tulip-Red".
    std::string GetNameWithColor() const;
    std::string GetDesc() const;
    /// What this type means in this colour.
    std::string GetLanguage() const;

    int GetFragmentsNum() const;
    /// Ready to plant.
    bool IsSeed() const;
    bool IsBlossom() const { return flowerState == FlowerState::Blossom; }
    bool IsFullyGrown() const { return growVal >= FlowerConst::FLOWER_MAX_VALUE; }

    int GetGrowVal() const { return growVal; }
    void AddGrowVal(int val);
    void Collect() { GotIt = true; }
    void ToOld() { isNew = false; }

    Json Save() const;
    void Load(const Json& jsonObj);

    int id = 0;
    FlowerType type = FlowerType::Hyacinth;
    FlowerColor color = FlowerColor::white;
    std::string name;
    /// Only carried through saves: the texts that show come from `FlowerLocal`.
    std::string language;
    std::string desc;
    int growVal = 0;
    FlowerState flowerState = FlowerState::None;
    bool GotIt = false;
    /// The growth before the last increase.
    int oldGrowVal = 0;
    /// A blossom that has not been looked at in the book.
    bool isNew = false;
};

using FlowerType = Flower::FlowerType;
using FlowerState = Flower::FlowerState;
using FlowerColor = Flower::FlowerColor;
using FlowerSeed = Flower::FlowerSeed;
using FlowerReward = Flower::FlowerReward;

inline constexpr int FLOWER_TYPE_COUNT = 19;
inline constexpr std::array<std::string_view, FLOWER_TYPE_COUNT> FLOWER_TYPE_NAMES{
    "Hyacinth",     "Tulip",     "Lily",      "Carnation",   "Sunflower",    "Lavender", "Jasmine",
    "ForgetMeNot",  "Hydrangea", "CallaLily", "BabysBreath", "MorningGlory", "Peony",    "LilyOfTheValley",
    "Phalaenopsis", "Pansy",     "Iris",      "Gladiolus",   "Violet"};
inline constexpr std::array<std::string_view, 8> FLOWER_COLOR_NAMES{"white",  "pink",   "blue", "purple",
                                                                    "yellow", "orange", "red",  "none"};

constexpr std::string_view NameOf(FlowerType type) {
    return FLOWER_TYPE_NAMES.at(static_cast<std::size_t>(type));
}

constexpr std::string_view NameOf(FlowerColor color) {
    return FLOWER_COLOR_NAMES.at(static_cast<std::size_t>(color));
}
