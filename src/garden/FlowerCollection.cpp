/*
 * Keeps one Flower record for each configured id, and lists of pointers to those records for what
 * the player has. Blossoms decide how many seeds are unlocked, fragments decide which of those can
 * be planted, and a type whose flowers have all blossomed can pay its reward. The list of pointers
 * and the unlocked seeds are matched by flower id. Loading resets the records to the configuration
 * and then lays the save over them.
 */
#include "garden/FlowerCollection.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "garden/GardenConfig.h"
#include "garden/records/Amounts.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

template <class List, class Predicate>
List Filtered(const List& list, Predicate keep) {
    List kept;
    std::ranges::copy_if(list, std::back_inserter(kept), keep);
    return kept;
}

template <class T>
const T& DrawFrom(const std::vector<T>& choices) {
    // The list must not be empty. GetSeedFragments checks both of its lists before it draws.
    return choices[Machine().random.Range(0, static_cast<int>(choices.size()))];
}

bool IsUnplanted(const Flower* flower) {
    return flower->flowerState == FlowerState::None || flower->flowerState == FlowerState::Seed;
}

}  // namespace

// The flowers are copied because their state changes in play. Seeds and rewards are only read, so
// references to the run-wide configuration are enough.
FlowerCollection::FlowerCollection()
    : cfgFlowers(RunWide<GardenConfig>().flowers),
      cfgFlowerSeeds(RunWide<GardenConfig>().seeds),
      cfgFlowerRewards(RunWide<GardenConfig>().rewards) {}

Flower* FlowerCollection::GetFlowerInCfg(int flowerId) {
    const auto flower = std::ranges::find(cfgFlowers, flowerId, &Flower::id);
    return flower == cfgFlowers.end() ? nullptr : &*flower;
}

Flower* FlowerCollection::GetFlowerUserHas(int flowerId) const {
    const auto flower = std::ranges::find(uFlowers, flowerId, &Flower::id);
    return flower == uFlowers.end() ? nullptr : *flower;
}

FlowerList FlowerCollection::GetFlowers(FlowerType flowerType) {
    FlowerList flowers;
    for (Flower& flower : cfgFlowers) {
        if (flower.type == flowerType) flowers.push_back(&flower);
    }
    return flowers;
}

FlowerList FlowerCollection::GetUserFlowers(FlowerState flowerState) const {
    return Filtered(uFlowers, [flowerState](const Flower* flower) { return flower->flowerState == flowerState; });
}

bool FlowerCollection::HasNewFlower() const {
    return std::ranges::any_of(cfgFlowers, &Flower::isNew);
}

bool FlowerCollection::HasNewFlowerImg() const {
    return std::ranges::any_of(uFlowers, &Flower::isNew);
}

FlowerList FlowerCollection::GetSeedList() const {
    return Filtered(uFlowers, IsUnplanted);
}

FlowerList FlowerCollection::GetCanPlantSeedList() const {
    return Filtered(uFlowers, [this](const Flower* flower) { return CanPlant(*flower); });
}

Flower* FlowerCollection::GetQuictPlantingFlower() const {
    const auto flower = std::ranges::find_if(uFlowers, [this](const Flower* each) { return CanPlant(*each); });
    return flower == uFlowers.end() ? nullptr : *flower;
}

bool FlowerCollection::CanPlant(const Flower& flower) const {
    return flower.flowerState == FlowerState::Seed && GetSeedFragmentsNum(flower.id) >= FlowerConst::FLOWER_SEED;
}

bool FlowerCollection::HasSeed(int seedId) const {
    return std::ranges::count(unlockSeeds, seedId, &FlowerSeed::flowerId) > 0;
}

int FlowerCollection::GetSeedFragmentsNum(int flowerId) const {
    const auto seed = std::ranges::find(unlockSeeds, flowerId, &FlowerSeed::flowerId);
    return seed == unlockSeeds.end() ? 0 : seed->collectNum;
}

// True for a flower the player has, not yet planted and still short of FLOWER_SEED fragments. Such
// flowers come first in a draw.
bool FlowerCollection::NeedsFragments(const FlowerSeed& seed) const {
    const Flower* flower = GetFlowerUserHas(seed.flowerId);
    return flower && IsUnplanted(flower) && !CanPlant(*flower);
}

std::optional<FlowerSeed> FlowerCollection::GetSeedFragments(int num) const {
    const auto needy = Filtered(unlockSeeds, [this](const FlowerSeed& seed) { return NeedsFragments(seed); });
    Log::Info("GetSeedFragments left.count {}", needy.size());
    if (uFlowers.empty()) return std::nullopt;

    // When no seed is short, the draw is among all the player's flowers, planted ones included,
    // and seedNotEnough is false to tell the popup so. The lookup by id cannot give null, since
    // NeedsFragments has already found that flower.
    const Flower* flower = needy.empty() ? DrawFrom(uFlowers) : GetFlowerUserHas(DrawFrom(needy).flowerId);
    return FlowerSeed{
        .flowerId = flower->id, .flowerType = flower->type, .collectNum = num, .seedNotEnough = !needy.empty()};
}

bool FlowerCollection::GiveFragments(int num, int flowerId) {
    const auto seed = std::ranges::find(unlockSeeds, flowerId, &FlowerSeed::flowerId);
    if (seed == unlockSeeds.end()) return false;
    // Capped at the number that CanPlant asks for, so fragments beyond it are not stored.
    seed->collectNum = std::min(Amounts::Sum(seed->collectNum, num), FlowerConst::FLOWER_SEED);
    return true;
}

int FlowerCollection::SeedsEarned() const {
    const auto blossoms = std::ranges::count_if(uFlowers, &Flower::IsBlossom);
    Log::Info("userAllFlowersCollected {}", blossoms);
    // Finds the first step above the count and goes back one. With 4 blossoms that step is {5,
    // 12}, so {3, 8} applies and 8 seeds are earned. The steps must stay sorted and begin at 0
    // blossoms, or there might be no step to go back to.
    return std::prev(std::ranges::upper_bound(UNLOCK_STEPS, blossoms, {}, &UnlockStep::blossoms))->seeds;
}

FlowerList FlowerCollection::UnlockSeeds() {
    const int earned = SeedsEarned();
    Log::Info("leftFreeSeeds.count {}", std::ranges::count_if(cfgFlowerSeeds, [this](const FlowerSeed& seed) {
                  return !HasSeed(seed.flowerId);
              }));

    FlowerList unlocked;
    for (const FlowerSeed& seed : cfgFlowerSeeds) {
        if (!GetFlowerUserHas(seed.flowerId)) {
            // Seeds unlock in the configuration's order until the player has as many flowers as
            // were earned: with 4 flowers and 8 earned, the next 4 are added. It goes on instead
            // of breaking off, so that flowers further down which the player already has still
            // reach the seed check below.
            if (std::ssize(uFlowers) >= earned) continue;
            Flower* flower = GetFlowerInCfg(seed.flowerId);
            flower->flowerState = FlowerState::Seed;
            uFlowers.push_back(flower);
            unlocked.push_back(flower);
        }
        // Also for a flower whose seed a damaged file has lost.
        if (!HasSeed(seed.flowerId)) unlockSeeds.emplace_back(seed).isLock = false;
    }
    return unlocked;
}

const FlowerReward* FlowerCollection::GetFlowerReward(FlowerType flowerType) const {
    const auto reward = std::ranges::find(cfgFlowerRewards, flowerType, &FlowerReward::flowerType);
    return reward == cfgFlowerRewards.end() ? nullptr : &*reward;
}

bool FlowerCollection::AllFlowerBeBlossomInType(FlowerType flowerType) const {
    return std::ranges::all_of(
        cfgFlowers, [flowerType](const Flower& flower) { return flower.type != flowerType || flower.IsBlossom(); });
}

bool FlowerCollection::HasFlowerBoossomCanReward() const {
    // In one pass, since the home screen asks in every frame.
    auto nothingToTake = rewardGotState;
    // Starts from the rewards already taken and marks each type that has an unfinished flower. A
    // type left false is complete and still has its reward to give.
    for (const Flower& flower : cfgFlowers) {
        if (!flower.IsBlossom()) nothingToTake[Index(flower.type)] = true;
    }
    return std::ranges::count(nothingToTake, false) > 0;
}

void FlowerCollection::SaveCollection(Json& saveData) const {
    Json flowers = Json::Array();
    for (const Flower* flower : uFlowers) flowers.Add(flower->Save());
    Json seeds = Json::Array();
    for (const FlowerSeed& seed : unlockSeeds) seeds.Add(seed.Save());

    saveData.Set("userflowers", std::move(flowers));
    // Stored by the type's number and read back by position, so renumbering FlowerType would give
    // old saves the wrong rewards.
    saveData.Set("rewardGotState", std::vector<Json>(rewardGotState.begin(), rewardGotState.end()));
    saveData.Set("ulseeds", std::move(seeds));
}

Flower* FlowerCollection::LoadCollection(const Json& saveData) {
    // Overwrites the records in place, so pointers to them stay valid. This needs the
    // configuration to have as many flowers as when the collection was made.
    std::ranges::copy(RunWide<GardenConfig>().flowers, cfgFlowers.begin());
    uFlowers.clear();
    unlockSeeds.clear();

    for (int type = 0; type < FLOWER_TYPE_COUNT; ++type)
        rewardGotState[type] = saveData["rewardGotState"][type].AsBool();
    for (const Json& record : saveData["userflowers"].Items()) LoadUserFlower(record);
    for (const Json& record : saveData["ulseeds"].Items()) unlockSeeds.emplace_back().Load(record);
    // Has to come after the player's flowers, because loading them turns every flower that has not
    // blossomed back into a seed.
    return LoadCurrentFlower(saveData["curFlower"]);
}

Flower* FlowerCollection::LoadUserFlower(const Json& record) {
    Flower saved;
    saved.Load(record);
    Flower* flower = GetFlowerInCfg(saved.id);
    if (!flower) {
        Log::Warning("[FlowerManager] The saved flower {} is not in config/garden.json, and is left out", saved.id);
        return nullptr;
    }
    if (!GetFlowerUserHas(saved.id)) uFlowers.push_back(flower);
    // A blossom is final: a second record of the same flower, or an older one under curFlower,
    // cannot undo it.
    if (flower->IsBlossom()) return flower;

    // What a flower is stays as configured. Only the current flower grows: any other can be planted again.
    saved.type = flower->type;
    saved.color = flower->color;
    if (!saved.IsBlossom()) {
        saved.flowerState = FlowerState::Seed;
        saved.isNew = false;
    }
    *flower = std::move(saved);
    return flower;
}

Flower* FlowerCollection::LoadCurrentFlower(const Json& record) {
    if (record["flowerState"].AsInt() != static_cast<int>(FlowerState::Grow)) return nullptr;
    Flower* flower = LoadUserFlower(record);
    if (!flower || flower->IsBlossom()) return nullptr;
    // LoadUserFlower has just made it a seed, so its growing state is put back here.
    flower->flowerState = FlowerState::Grow;
    return flower;
}
