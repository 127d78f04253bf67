#pragma once

/// The ids of the garden's screen and popups.
namespace GardenIds {

inline constexpr char SCREEN[] = "flower";

inline constexpr char HOW_TO_PLAY[] = "flowerHowToPlay";
inline constexpr char TASKS[] = "flowerTaskPopup";
/// Takes the offer, a `FlowerSeed`.
inline constexpr char LOGIN_GIFT[] = "flowerDailyLoginPopup";
/// Takes the `Flower*` that has just blossomed.
inline constexpr char COLLECT[] = "flowerCollectPopup";
inline constexpr char BOOK[] = "flowerImgsBookPopup";
/// Takes the `Flower*`, the `FlowerImgsBooktPopup*` and the `FlowerCollectItem*`.
inline constexpr char DESC[] = "flowerDescPopup";
/// Takes the `FlowerType`.
inline constexpr char COLLECT_ALL_REWARD[] = "flowerCollectAllReward";
inline constexpr char SEED_LIST[] = "flowerSeedSelectPopup";
/// Takes the `FlowerList` of the flowers whose seeds have just unlocked.
inline constexpr char SEED_UNLOCK[] = "flowerSeedUnlockPopup";
/// Takes an offer's `flowerId`, `collectNum` and `seedNotEnough`.
inline constexpr char SEED_COLLECT[] = "flowerSeedCollectPopup";
inline constexpr char DAILY_GIFT[] = "daily_gift_popup";

}  // namespace GardenIds
