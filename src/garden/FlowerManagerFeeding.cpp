// What makes a flower grow: the pool with its timers, and the boosters.
#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "garden/EarnedGrowth.h"
#include "garden/FlowerManager.h"
#include "garden/GardenToast.h"
#include "garden/records/Amounts.h"
#include "garden/screen/FlowerGrowValContainer.h"
#include "platform/Platform.h"
#include "progression/tasks/DailyTaskManager.h"

namespace {

using Amounts::WholeSeconds;
using Pellorin::Utilities::SystemTimeInSeconds;

// Bounds refilling alone: RefillPool stops here, while AddGrowVal can lift the pool higher.
constexpr int POOL_CAP = FlowerConst::GetRealMaxGrowVal();
constexpr int REFILL_PERIOD = FlowerConst::GAP_GROW_VAL_REL_MIN;
constexpr int GROWTH_PER_TAP = 10;

constexpr std::string_view RELEASE_TIME_KEY = "FlowerGrowValReleaseTime";
constexpr std::string_view SEED_TIME_KEY = "FlowerPreGenSeedTime";
constexpr std::string_view FREE_BOOSTER_TIME_KEY = "FlowerFreeBoosterDay";

// Falls back on 0, a moment far in the past, when the text holds no time.
double StoredTime(std::string_view key) {
    return Amounts::TimeFromText(Machine().preferences.GetString(key), 0);
}

void StoreTime(std::string_view key, double unixSeconds) {
    Machine().preferences.SetString(key, Amounts::TimeToText(unixSeconds));
}

}  // namespace

void FlowerManager::RefillPool() {
    // Besides saving work, this keeps a pool that AddGrowVal raised past the cap from being cut
    // back to it by the min below.
    if (growVal >= POOL_CAP) return;
    const std::int64_t left = UpdateGrowVal();
    if (view.flowerGrowValContainer) view.flowerGrowValContainer->ContainerUpdate(left);
    if (left >= 0) return;

    Log::Info("Sec = {}", left);
    // Counts the whole periods since the release time, with a constant as the floor. One second
    // late the division gives 0, so the floor decides what is added.
    const auto due = std::max<std::int64_t>(-left / REFILL_PERIOD, FlowerConst::GROW_ADD_VAL_PER_TIME_ROUND);
    // The sum is made and capped in 64 bits before the cast, since a stored time of 0 makes `due`
    // very large.
    SetGrowVal(static_cast<int>(std::min<std::int64_t>(growVal + due, POOL_CAP)));
    SetNewGrowValTime();
}

// Changes nothing, despite its name: it returns the seconds until the next release, negative once
// that moment has passed. RefillPool acts on the sign.
std::int64_t FlowerManager::UpdateGrowVal() const {
    return WholeSeconds(StoredTime(RELEASE_TIME_KEY)) - WholeSeconds(SystemTimeInSeconds());
}

void FlowerManager::SetNewGrowValTime() {
    // Release times stay on the grid of periods that the first one set.
    const double now = SystemTimeInSeconds();
    // With a release at 1000, a period of 300 and the time at 1700, 700 leaves a remainder of 100,
    // so the next release is 1700 - 100 + 300 = 1900, three periods after the first.
    const double intoPeriod = std::fmod(std::abs(now - StoredTime(RELEASE_TIME_KEY)), REFILL_PERIOD);
    StoreTime(RELEASE_TIME_KEY, now - intoPeriod + REFILL_PERIOD);
}

void FlowerManager::SetGrowVal(int value) {
    growVal = value;
    if (view.flowerGrowValContainer) view.flowerGrowValContainer->ShowPool(growVal);
}

// Applies no cap, so points earned in play are kept even when the pool is full.
void FlowerManager::AddGrowVal(int gv) {
    SetGrowVal(Amounts::Sum(growVal, gv));
}

void FlowerManager::AddGrowValAtGameScreen(std::string_view gameId) {
    // Worked out once, so that the run's tally and the pool grow by the same number.
    const int points = EarnedGrowth::ForGroup(gameId);
    RunWide<EarnedGrowth>().FlowerGrowVal += points;
    AddGrowVal(points);
}

void FlowerManager::ClickDayFreeBooster() {
    // Has to come first, because the next line reads through `curFlower`.
    if (!curFlower) return ShowGardenToast(Localize("NO_GROWING_FLOWER_"));
    if (growVal <= 0 || curFlower->IsFullyGrown()) return;

    const int take = std::min(growVal, GROWTH_PER_TAP);
    const int need = FlowerConst::FLOWER_MAX_VALUE - curFlower->growVal;
    Log::Info("need = {} inc = {}", need, take);
    // The pool pays `take` while the flower gets no more than it lacks. With 25 in the pool and 4
    // points missing, the pool falls to 15 and the flower grows by 4.
    const int growth = std::min(take, need);
    SetGrowVal(growVal - take);
    Feed(*curFlower, growth);

    FlowerChangeNotify.Raise();
    if (view.flowerGrowValContainer) view.flowerGrowValContainer->PlayParticleAnim(growth);
    CallStateChange();
}

// Taps and boosters both feed through here, so either one completes the daily task.
void FlowerManager::Feed(Flower& flower, int growth) {
    DailyTaskManager::Instance()->CompleteTakeCareOfFlower();
    flower.AddGrowVal(growth);
}

// Points into the list itself, so what a caller changes through it stays changed. Null when no
// booster has that type.
FlowerBooster* FlowerManager::GetBooster(BoosterType boosterType) {
    const auto booster = std::ranges::find(flowerBoosters, boosterType, &FlowerBooster::boosterType);
    return booster == flowerBoosters.end() ? nullptr : &*booster;
}

bool FlowerManager::UseBooster(BoosterType boosterType) {
    const auto refuse = [](std::string_view key) {
        ShowGardenToast(Localize(key));
        return false;
    };
    FlowerBooster* booster = GetBooster(boosterType);
    if (!booster) return refuse("DATA_ERROR");
    if (!GrowingFlower()) return refuse("NO_GROWING_FLOWER_");
    // Use comes after the other checks, so a booster is not spent when there is no flower to feed.
    if (!booster->Use()) return refuse("BOOSTER_NOT_ENOUGH");
    Feed(*curFlower, booster->growUpVal);
    return true;
}

void FlowerManager::AddBooster(int num, BoosterType boosterType) {
    if (FlowerBooster* booster = GetBooster(boosterType)) booster->AddBooster(num);
    CallBtnChange();
}

bool FlowerManager::FreeBooster() const {
    return std::ranges::any_of(flowerBoosters, &FlowerBooster::beFree);
}

void FlowerManager::StartSeedCountdown() {
    // Keeps the start of the wait, not its end; GetLeftTime adds the length.
    StoreTime(SEED_TIME_KEY, SystemTimeInSeconds());
}

int FlowerManager::GetLeftTime() const {
    using Limits = std::numeric_limits<int>;
    const double left = StoredTime(SEED_TIME_KEY) + FlowerConst::GAP_TIME_SCE - SystemTimeInSeconds();
    // Casting a double that does not fit an int is undefined, hence the clamp. A wait that is over
    // gives a negative number.
    return static_cast<int>(std::clamp<double>(left, Limits::min(), Limits::max()));
}

double FlowerManager::LeftTimeFreeBoosterTime() const {
    return StoredTime(FREE_BOOSTER_TIME_KEY) + FlowerConst::GAP_TIME_SCE_BOOSTER - SystemTimeInSeconds();
}

// Restarts the wait that LeftTimeFreeBoosterTime measures, and sets the stored index back to 0
// along with it.
void FlowerManager::FreshFreeDay() {
    StoreTime(FREE_BOOSTER_TIME_KEY, SystemTimeInSeconds());
    Machine().preferences.SetInt("PreFreeBoosterIndex", 0);
}
