#include "framework/Utilities.h"
#include "garden/GardenConfig.h"
#include "garden/GardenFixture.h"
#include "progression/currency/CurrencyManager.h"

namespace {

using GardenCollection = GardenFixture;
using Pellorin::CurrencyManager;

constexpr int FLOWERS = 64;
constexpr int BLOSSOMS_BETWEEN_RESTARTS = 13;

std::string RewardButton(FlowerType type) {
    return "book_reward_" + Pellorin::Utilities::ToLower(NameOf(type));
}

class GrowingTheCollection : public GardenCollection {
protected:
    static int Blossoms() { return static_cast<int>(Garden().GetUserFlowers(FlowerState::Blossom).size()); }
    static int Amount(std::string_view currency) { return CurrencyManager::Instance()->GetAmount(currency); }

    /// Fragments come as a task's reward would bring them, until a seed is ready.
    void FillASeed() {
        while (!Garden().GetQuictPlantingFlower()) {
            ASSERT_TRUE(Garden().PaySeedFragments(FlowerConst::FLOWER_SEED));
            TapWhenReady("fragments_collect");
        }
    }

    /// Plants, feeds the flower from the pool until it blossoms, and collects it with what it brings.
    void GrowOneFlower() {
        FillASeed();
        Tap("garden_plant");
        const Flower& flower = *Garden().CurFlower();
        SetPool(FlowerConst::FLOWER_MAX_VALUE);
        while (flower.growVal < FlowerConst::FLOWER_MAX_VALUE - 10) Garden().ClickDayFreeBooster();
        Tap("growth_pool");
        TapWhenReady("blossom_collect");
        TapWhenReady("fragments_collect");
        Wait(0.1);
        if (TopPopup() == GardenIds::SEED_UNLOCK) Tap("new_seeds_continue");
        Wait(0.1);
        ASSERT_EQ(TopPopup(), "");
        ASSERT_EQ(Garden().CurFlower(), nullptr);
    }
};

TEST_F(GrowingTheCollection, EveryFlowerBlossomsAcrossRestartsAndEveryTypePaysItsRewardOnce) {
    Launch();
    Settle();
    Tap("garden");
    TapWhenReady("garden_help_done");
    TapWhenReady("new_seeds_continue");
    while (Blossoms() < FLOWERS) {
        SCOPED_TRACE(Blossoms());
        GrowOneFlower();
        if (Blossoms() % BLOSSOMS_BETWEEN_RESTARTS == 0) {
            Skip(DAY);
            Restart();
            Settle();
            Tap("garden");
            Settle();
        }
    }
    EXPECT_EQ(Garden().GetSeedList().size(), 0u);
    EXPECT_FALSE(Garden().GetSeedFragments(1)->seedNotEnough) << "every fragment now turns into growth";

    Tap("garden_book");
    Wait(0.5);
    for (const FlowerReward& reward : RunWide<GardenConfig>().rewards) {
        SCOPED_TRACE(NameOf(reward.flowerType));
        const std::string_view item = reward.rewardData.rewardType == RewardData::RewardType::Hints
                                          ? CurrencyManager::HINTS
                                          : CurrencyManager::AUTO_NOTES;
        const int itemsBefore = Amount(item);
        const FlowerBooster& booster = *Garden().GetBooster(reward.flowerRewardData.boosterType);
        const int boostersBefore = booster.hasNum;

        Tap(RewardButton(reward.flowerType));
        EXPECT_EQ(TopPopup(), GardenIds::COLLECT_ALL_REWARD);
        Back();
        Tap("flower_reward_collect");
        Wait(1.5);
        EXPECT_EQ(TopPopup(), GardenIds::BOOK);
        EXPECT_EQ(Amount(item), itemsBefore + reward.rewardData.RewardNum);
        EXPECT_EQ(booster.hasNum, boostersBefore + reward.flowerRewardData.rewardNum);
        EXPECT_FALSE(IsVisible(RewardButton(reward.flowerType)));
    }
    EXPECT_FALSE(Garden().HasFlowerBoossomCanReward());

    Restart();
    for (int type = 0; type < FLOWER_TYPE_COUNT; ++type) {
        EXPECT_TRUE(Garden().GetRewardGotState(static_cast<FlowerType>(type)));
    }
    EXPECT_EQ(Blossoms(), FLOWERS);
}

}  // namespace
