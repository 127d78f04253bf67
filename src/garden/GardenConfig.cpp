/*
 * Turns the garden's configuration into the records that the game starts from, checking entries as
 * it reads them. Each list has its own reader, and names become enumeration values through their
 * position in a table of names. Seeds are read against the finished list of flowers, while the
 * other lists stand alone. Rewards and boosters must also be listed in the order of their
 * enumerations, so that a position in the list identifies the type.
 */
#include "garden/GardenConfig.h"

#include <algorithm>

#include "platform/Config.h"

namespace {

// Upper bound for ids and amounts alike.
constexpr int MAX_AMOUNT = 1'000'000;
// The order must match RewardType, as ReadEnum casts a position in this table to a value.
constexpr std::array<std::string_view, 2> REWARD_TYPE_NAMES{"Hints", "AutoNotes"};

template <class Enum, std::size_t COUNT>
Enum ReadEnum(const Config& entry, const std::array<std::string_view, COUNT>& names) {
    // Takes the position of the matching name as the value, so a table in another order would give
    // wrong values without an error.
    return static_cast<Enum>(entry.OneOf({names.begin(), names.end()}));
}

/// For a list that has one entry for each value of an enumeration.
template <class Enum, std::size_t COUNT>
Enum ReadEnumAt(std::size_t position, const Config& entry, const std::array<std::string_view, COUNT>& names) {
    // `at` throws when the list is longer than the table, and so also guards the unchecked index
    // in the message.
    if (entry.String() != names.at(position)) entry.Fail("must be " + std::string(names[position]));
    return static_cast<Enum>(position);
}

std::vector<Flower> ReadFlowers(const Config& list) {
    std::vector<Flower> flowers;
    for (const Config& entry : list.Items()) {
        const int id = entry["id"].Int(0, MAX_AMOUNT);
        // Flowers are looked up by id, and a lookup stops at the first match, so a second flower
        // with the same id would never be found.
        if (std::ranges::count(flowers, id, &Flower::id) > 0) entry["id"].Fail("must be unique");
        flowers.push_back({.id = id,
                           .type = ReadEnum<FlowerType>(entry["type"], FLOWER_TYPE_NAMES),
                           .color = ReadEnum<FlowerColor>(entry["color"], FLOWER_COLOR_NAMES)});
    }
    return flowers;
}

std::vector<FlowerSeed> ReadSeeds(const Config& list, const std::vector<Flower>& flowers) {
    std::vector<FlowerSeed> seeds;
    // Asks for as many seeds as there are flowers. As no flower may be named twice, each one ends
    // up with exactly one seed.
    for (const Config& entry : list.Items(static_cast<int>(flowers.size()))) {
        const auto flower = std::ranges::find(flowers, entry["flowerId"].Int(), &Flower::id);
        // The test for the end comes first, because the count reads `flower->id`. The code after
        // this block reads it too and relies on Fail not returning.
        if (flower == flowers.end() || std::ranges::count(seeds, flower->id, &FlowerSeed::flowerId) > 0) {
            entry["flowerId"].Fail("must be the id of a flower that has no seed yet");
        }
        seeds.push_back({.flowerId = flower->id,
                         .flowerType = flower->type,
                         .collectNum = entry["collectNum"].Int(0, FlowerConst::FLOWER_SEED)});
    }
    return seeds;
}

std::vector<FlowerReward> ReadRewards(const Config& list) {
    std::vector<FlowerReward> rewards;
    for (const Config& entry : list.Items(FLOWER_TYPE_COUNT)) {
        rewards.push_back(
            {.flowerType = ReadEnumAt<FlowerType>(rewards.size(), entry["flowerType"], FLOWER_TYPE_NAMES),
             .rewardData = {.rewardType = ReadEnum<RewardData::RewardType>(entry["rewardType"], REWARD_TYPE_NAMES),
                            .RewardNum = entry["RewardNum"].Int(0, MAX_AMOUNT)},
             .flowerRewardData = {.boosterType = ReadEnum<BoosterType>(entry["boosterType"], BOOSTER_TYPE_NAMES),
                                  .rewardNum = entry["rewardNum"].Int(0, MAX_AMOUNT)}});
    }
    return rewards;
}

std::vector<FlowerBooster> ReadBoosters(const Config& list) {
    std::vector<FlowerBooster> boosters;
    for (const Config& entry : list.Items(BOOSTER_TYPE_NAMES.size())) {
        boosters.push_back(
            {.boosterType = ReadEnumAt<BoosterType>(boosters.size(), entry["boosterType"], BOOSTER_TYPE_NAMES),
             .growUpVal = entry["growUpVal"].Int(1, MAX_AMOUNT),
             .CDTime = entry["CDTime"].Int(1, MAX_AMOUNT),
             .hasNum = entry["hasNum"].Int(0, MAX_AMOUNT)});
    }
    return boosters;
}

std::vector<FlowerTaskData> ReadTasks(const Config& list) {
    std::vector<FlowerTaskData> tasks;
    for (const Config& entry : list.Items()) {
        tasks.push_back(
            {.taskId = entry["taskId"].Int(),
             .conditionType = ReadEnum<FlowerTaskConditionType>(entry["conditionType"], FLOWER_TASK_CONDITION_NAMES),
             .conditionNum = entry["conditionNum"].Int(1, MAX_AMOUNT),
             .rewardNum = entry["rewardNum"].Int(1, FlowerConst::FLOWER_SEED)});
    }
    return tasks;
}

}  // namespace

// Only picks the source; the other constructor does the reading, so it can be given any
// configuration.
GardenConfig::GardenConfig() : GardenConfig(Config::Load("garden")) {}

GardenConfig::GardenConfig(const Config& config)
    : flowers(ReadFlowers(config["flowers"])),
      seeds(ReadSeeds(config["seeds"], flowers)),
      rewards(ReadRewards(config["rewards"])),
      boosters(ReadBoosters(config["boosters"])),
      tasks(ReadTasks(config["tasks"])) {}
