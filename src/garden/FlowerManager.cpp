// Planting, fragments, the home flower and the save file. Feeding and the fly-ins have files of their own.
#include "garden/FlowerManager.h"

#include <algorithm>

#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerTaskManager.h"
#include "garden/GardenConfig.h"
#include "garden/GardenIds.h"
#include "garden/GardenSprites.h"
#include "garden/GardenToast.h"

namespace {

using Pellorin::PopupData;

constexpr int LEAST_GROWTH_TO_COLLECT = 100;

// Drops the popup's own result, and lets callers leave out onClosed.
void ShowPopup(std::string_view id, const PopupData& inData, Action onClosed = {}) {
    Pellorin::PopupManager::Instance()->Show(id, inData, [onClosed](bool, const PopupData&) {
        if (onClosed) onClosed();
    });
}

}  // namespace

void FlowerManager::OnCreate() {
    SaveableManager::OnCreate();
    InitSave();
}

void FlowerManager::SetCurFlower(Flower* flower) {
    curFlower = flower;
    CallStateChange();
}

Flower* FlowerManager::GrowingFlower() const {
    // A blossom stays current while its collect popup is open, so the state has to be checked as
    // well as the pointer.
    return curFlower && curFlower->flowerState == FlowerState::Grow ? curFlower : nullptr;
}

void FlowerManager::PlantingFlower(Flower& flower) {
    if (const Flower* growing = GrowingFlower()) {
        return ShowGardenToast(Localize("ALREADY_EXISTS_FLOWER_PLANTED", growing->GetNameWithColor()));
    }
    flower.flowerState = FlowerState::Grow;
    SetCurFlower(&flower);
}

void FlowerManager::CollectPlant() {
    Flower* flower = GrowingFlower();
    if (!flower || flower->growVal < LEAST_GROWTH_TO_COLLECT) return;
    flower->flowerState = FlowerState::Blossom;
    flower->isNew = true;
    FreshFreeDay();
    // The flower is a blossom before the popup opens, so a second call finds nothing growing and
    // returns. The pot is emptied only when the popup closes.
    ShowPopup(GardenIds::COLLECT, PopupData(flower), Guard(*this, [this] { SetCurFlower(nullptr); }));
}

void FlowerManager::AddSeedFragments(int num, int flowerId) {
    if (!GiveFragments(num, flowerId)) return Log::Info("AddSeedFragments flower {} is null", flowerId);
    CallStateChange();
}

bool FlowerManager::PaySeedFragments(int num, Action onPopupClosed) {
    const std::optional<FlowerSeed> offer = GetSeedFragments(num);
    if (!offer) return false;
    // Added before the popup opens, so the fragments do not depend on how or when it is closed.
    AddSeedFragments(offer->collectNum, offer->flowerId);
    ShowSeedCollectPopup(*offer, std::move(onPopupClosed));
    return true;
}

void FlowerManager::ShowSeedCollectPopup(const FlowerSeed& offer, Action onPopupClosed) {
    const PopupData inData(offer.flowerId, offer.collectNum, offer.seedNotEnough);
    ShowPopup(GardenIds::SEED_COLLECT, inData, std::move(onPopupClosed));
}

void FlowerManager::ShowUnlockSeedPopup(int collect) {
    // Unlocking comes before paying, so the fragments can go to a seed that has just been
    // unlocked, and a new player already has a flower to draw. On screen the order is the reverse:
    // the fragments' popup comes first, and the seeds follow when it closes.
    const FlowerList flowers = UnlockSeeds();
    const Action showSeeds = Guard(*this, [flowers] { ShowPopup(GardenIds::SEED_UNLOCK, PopupData(flowers)); });
    if (collect <= 0) return showSeeds();
    PaySeedFragments(collect, flowers.empty() ? Action() : showSeeds);
}

void FlowerManager::ShowDailyLoginRewardPopup() {
    FlowerTaskManager::Instance()->DailyLoginReward();
}

bool FlowerManager::HasSeedCanPlanting() const {
    return (!curFlower || curFlower->IsSeed()) && GetQuictPlantingFlower();
}

bool FlowerManager::MainScreenNeedShowRp() const {
    return HasSeedCanPlanting() || HasNewFlower() || FlowerTaskManager::Instance()->HasCompleteNewTask() ||
           HasFlowerBoossomCanReward() || HasGrowValCanUse();
}

void FlowerManager::ShowAtHome(const Flower& flower) {
    showFlowerId = flower.id;
    CallStateChange();
}

void FlowerManager::HideAtHome() {
    showFlowerId = NO_FLOWER;
    CallStateChange();
}

Sprite FlowerManager::GetLittlePlantSprite(const Flower& flower) {
    return GardenSprites::YoungPlant(flower);
}

Sprite FlowerManager::GetBigFlowerSprite(const Flower& flower) {
    return GardenSprites::Blossom(flower);
}

Json FlowerManager::Save() {
    Json boosters = Json::Array();
    for (const FlowerBooster& booster : flowerBoosters) boosters.Add(booster.Save());

    Json saveData = Json::Object();
    // The same flower is also among the userflowers, but loading makes those seeds unless they
    // have blossomed. This key is what tells which one was growing.
    if (curFlower) saveData.Set("curFlower", curFlower->Save());
    saveData.Set("growVal", growVal);
    saveData.Set("showFlowerId", showFlowerId);
    saveData.Set("userboosters", std::move(boosters));
    SaveCollection(saveData);
    return saveData;
}

void FlowerManager::LoadSaveData(bool exists, const Json& saveData) {
    isFirst = !exists;
    // A negative pool is raised to 0. One above its cap is kept, as rewards may have lifted it
    // there.
    growVal = std::max(saveData["growVal"].AsInt(), 0);
    if (exists) {
        Log::Info("growVal = {}", growVal);
    } else {
        Log::Info("FlowerManager init");
        StartSeedCountdown();
    }
    LoadBoosters(saveData["userboosters"]);
    // Must come before the home flower is checked, since GetFlowerUserHas searches the list that
    // this fills. A saved id that the player does not have then becomes NO_FLOWER.
    curFlower = LoadCollection(saveData);

    const int savedHomeFlower = saveData["showFlowerId"].AsInt();
    showFlowerId = GetFlowerUserHas(savedHomeFlower) ? savedHomeFlower : NO_FLOWER;
    if (curFlower) CallStateChange();
}

void FlowerManager::LoadBoosters(const Json& records) {
    // Starts from the configuration, so a booster that the save has no record for keeps its
    // configured values, and records beyond the configured boosters are ignored.
    flowerBoosters = RunWide<GardenConfig>().boosters;
    // It points into the list that was just replaced, so it is cleared and then set again from the
    // loaded records. If several are free, the last one is kept.
    perDayFreeBooster = nullptr;
    for (int index = 0; index < std::ssize(flowerBoosters); ++index) {
        if (!records[index].IsObject()) continue;
        FlowerBooster& booster = flowerBoosters[index];
        booster.Load(records[index]);
        // The position decides, so that a damaged type cannot leave the garden without one of its boosters.
        booster.boosterType = static_cast<BoosterType>(index);
        Log::Info("flowerBoosters[{}].state = {}", index, booster.beFree);
        if (booster.beFree) perDayFreeBooster = &booster;
    }
}
