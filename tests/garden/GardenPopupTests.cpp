/*
 * Plays the garden's popups as a player would, by tapping named elements, and checks what they pay
 * and which popup or toast follows. The tests cover the task list, the login gift, the blossom and
 * fragment popups, the seed list and the daily gift. Rewards end up in FlowerManager or
 * CurrencyManager, so amounts are read there, while toasts and captions are read from the screen.
 * Settle clears other popups away first, since a greeting left open would change what Popups
 * returns.
 */
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "garden/GardenFixture.h"
#include "garden/gift/DailyGiftPopup.h"
#include "platform/Platform.h"
#include "progression/currency/CurrencyManager.h"

namespace {

using GardenPopups = GardenFixture;
using Pellorin::CurrencyManager;
using Pellorin::PopupManager;

int Amount(std::string_view currency) {
    return CurrencyManager::Instance()->GetAmount(currency);
}

TEST_F(GardenPopups, ATaskWithNothingToPayStaysToBeCollectedAndTheLoginGiftPaysOnce) {
    Launch();
    Settle();
    PopupManager::Instance()->Show(GardenIds::LOGIN_GIFT);
    Wait(0.1);
    EXPECT_TRUE(Popups().empty()) << "a gift without an offer closes at once";
    Tasks().CompleteNormalSudokuTask(3);
    PopupManager::Instance()->Show(GardenIds::TASKS);
    TapWhenReady("flower_task_normal");
    // With no seed unlocked yet the fragments have nowhere to go, so the tap brings this hint and
    // the reward stays uncollected instead of being used up.
    WaitUntil([this] { return Shows("Visit the garden to get your first seed."); });
    EXPECT_TRUE(Tasks().HasCompleteNewTask());

    // The first seed is ready to plant, so fragments are duplicates that turn into growth.
    Garden().UnlockSeeds();
    Tap("flower_task_normal");
    EXPECT_EQ(TopPopup(), GardenIds::SEED_COLLECT);
    EXPECT_FALSE(Tasks().HasCompleteNewTask());
    Settle();
    // Empties the pool after the task's reward has been paid, so that what it holds below comes
    // from the login gift alone: two duplicate fragments, each exchanged for
    // EXCHANGE_GROW_VAL_FATOR points.
    SetPool(0);
    Tasks().DailyLoginReward();
    TapWhenReady("flower_login_collect");
    EXPECT_THAT(Popups(), testing::ElementsAre(GardenIds::SEED_COLLECT));
    TapWhenReady("fragments_collect");
    EXPECT_EQ(Garden().GrowVal(), 2 * FlowerConst::EXCHANGE_GROW_VAL_FATOR);
    // A second call on the same day opens nothing; it takes the next day to bring the gift back.
    Tasks().DailyLoginReward();
    Wait(0.1);
    EXPECT_TRUE(Popups().empty());

    Skip(DAY);
    Tasks().DailyLoginReward();
    EXPECT_EQ(TopPopup(), GardenIds::LOGIN_GIFT);
}

TEST_F(GardenPopups, EveryBlossomOffersToShowItAtHomeAndTheBackKeyCollectsIt) {
    Launch();
    OpenGarden();
    for (int blossom = 0; blossom < 2; ++blossom) {
        SCOPED_TRACE(blossom);
        // The first seed can be planted straight away. The second flower comes from the seeds that
        // the first blossom unlocked, and those need their fragments first.
        if (!Garden().GetQuictPlantingFlower()) {
            Garden().AddSeedFragments(FlowerConst::FLOWER_SEED, Garden().GetSeedList().at(0)->id);
        }
        Tap("garden_plant");
        // Five points short of the maximum with ten in the pool, so a single tap completes the
        // flower.
        Garden().CurFlower()->growVal = FlowerConst::FLOWER_MAX_VALUE - 5;
        SetPool(10);
        Tap("growth_pool");
        TapWhenReady("blossom_show_home");
        EXPECT_EQ(Garden().ShowFlowerId(), Garden().GetUserFlowers(FlowerState::Blossom).back()->id);
        Back();
        Wait(0.1);
        EXPECT_EQ(TopPopup(), GardenIds::SEED_COLLECT) << "the blossom's fragment comes next";
        Settle();
    }
    // One blossom brings the total to four flowers and a second unlocks no more, so 4 - 2 = 2
    // seeds remain.
    EXPECT_EQ(Garden().GetSeedList().size(), 2u) << "the first blossom unlocked three seeds, and one has grown";
}

TEST_F(GardenPopups, WithEverySeedPlantedTheSeedListSaysHowManyBlossomsUnlockMoreInTheLanguageShown) {
    Launch();
    OpenGarden();
    Tap("garden_plant");
    ASSERT_TRUE(Garden().GetSeedList().empty());
    Tap("garden_seeds");
    Wait(1);
    for (const std::string_view language : {"English", "German", "Japanese"}) {
        LocalizationManager::GetInstance().SetLanguage(language);
        Wait(0.1);
        // Localize reads the current language at the time of the call, so this fails if the open
        // popup keeps the text it was built with.
        EXPECT_EQ(TextOf("no_seed_to_plant_text"), Localize("NO_SEED_TO_PLANT", 1)) << language;
    }
}

TEST_F(GardenPopups, TheDailyGiftOpensUntilCollectedAndEachShowingPaysOnce) {
    Launch();
    Settle();
    Tap("daily_gift");
    Tap("daily_gift_later");
    EXPECT_FALSE(DailyGiftPopup::HasCollected());

    const int hints = Amount(CurrencyManager::HINTS);
    const int pool = Garden().GrowVal();
    Tap("daily_gift");
    Tap("daily_gift_collect");
    // Both buttons go dead with the first tap, while the popup is still open; a second tap before
    // it closes by itself could otherwise pay again.
    EXPECT_FALSE(IsTappable("daily_gift_collect"));
    EXPECT_FALSE(IsTappable("daily_gift_extra"));
    Wait(1.5);
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Amount(CurrencyManager::HINTS), hints + DailyGiftPopup::ITEMS);
    EXPECT_EQ(Garden().GrowVal(), pool + DailyGiftPopup::GROWTH);
    EXPECT_TRUE(Shows("Visit the garden to get your first seed.")) << "no flower yet takes the fragment";

    Tap("daily_gift");
    EXPECT_TRUE(Popups().empty());
    WaitUntil([this] { return Shows("Already collected today."); });

    Skip(DAY);
    Restart();
    Settle();
    Tap("daily_gift");
    EXPECT_TRUE(IsTappable("daily_gift_later"));
}

TEST_F(GardenPopups, TheDailyGiftCountsByTheDayOfTheCurrentYear) {
    Launch();
    platform::Preferences& preferences = Machine().preferences;
    const auto today = Machine().clock.Today();
    struct Case {
        int day, year;
        bool collected;
    };
    // A gift counts as collected if the stored year is the current one and the stored day is today
    // or later. A day nine ahead in the same year therefore still blocks it, while the same day
    // number in the year before or after does not.
    for (const Case& each : {Case{0, today.year, false},
                             {today.DayOfYear() - 1, today.year, false},
                             {today.DayOfYear(), today.year, true},
                             {today.DayOfYear() + 9, today.year, true},
                             {today.DayOfYear(), today.year - 1, false},
                             {today.DayOfYear(), today.year + 1, false}}) {
        preferences.SetInt("collectDay", each.day);
        preferences.SetInt("collectYear", each.year);
        EXPECT_EQ(DailyGiftPopup::HasCollected(), each.collected) << each.day << " " << each.year;
    }
    DailyGiftPopup::CollectReward();
    EXPECT_TRUE(DailyGiftPopup::HasCollected());
    Skip(DAY);
    EXPECT_FALSE(DailyGiftPopup::HasCollected());
}

}  // namespace
