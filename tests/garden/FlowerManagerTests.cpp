/*
 * Exercises the garden's rules through the running app: the pool of growth points, the growing
 * flower, boosters, seeds, fragments, saving and the day's tasks. A test launches the app, sets a
 * state with the fixture's short cuts, moves the clock with Skip or Wait, and reads the result
 * from the managers. Points flow from the refill and from wins into the pool, and by a tap from
 * there into the current flower; blossoms in turn unlock more seeds.
 */
#include <climits>
#include <cmath>

#include "garden/EarnedGrowth.h"
#include "garden/GardenConfig.h"
#include "garden/GardenFixture.h"
#include "garden/GardenSprites.h"
#include "platform/Config.h"
#include "platform/Errors.h"

namespace {

using FlowerRules = GardenFixture;
using testing::ElementsAre;

constexpr std::string_view RELEASE_TIME = "FlowerGrowValReleaseTime";

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const Json::Member& member : object.Members()) keys.push_back(member.key);
    return keys;
}

TEST_F(FlowerRules, ThePoolStartsFullAndRefillsOnAGridOfFiveMinutes) {
    Launch();
    EXPECT_EQ(Garden().GrowVal(), 160);
    EXPECT_EQ(std::fmod(std::stod(Machine().preferences.GetString(RELEASE_TIME)), 300), 0);

    struct Case {
        int pool;
        double overdue;
        int poolAfter;
        int secondsToNext;
    };
    // Overdue seconds count from the stored release time. At 120 s one point has come and 300 -
    // 120 = 180 s remain; 3610 s are twelve spans and 10 s, so 12 points and 290 s. From 158,
    // eight spans would give 166, but the refill stops at 160. A pool above 160 is left alone
    // together with its release time, so the countdown runs negative, here to -900.
    for (const Case& each : {Case{10, -5, 10, 5},
                             {10, 120, 11, 180},
                             {10, 300, 11, 300},
                             {10, 3610, 22, 290},
                             {158, 2400, 160, 300},
                             {10, 3e9, 160, 300},
                             {210, 900, 210, -900}}) {
        SCOPED_TRACE(each.overdue);
        // Moves to a whole second first, so that the 0.1 s wait below cannot shift the expected
        // seconds by one.
        Skip(std::ceil(WallClock().UnixSeconds()) - WallClock().UnixSeconds());
        SetPool(each.pool);
        Machine().preferences.SetString(RELEASE_TIME, std::to_string(WallClock().UnixSeconds() - each.overdue));
        Wait(0.1);
        EXPECT_EQ(Garden().GrowVal(), each.poolAfter);
        EXPECT_EQ(Garden().UpdateGrowVal(), each.secondsToNext);
    }
}

TEST_F(FlowerRules, ATapMovesUpToTenPointsAndNeverLowersTheFlower) {
    Launch();
    Flower& flower = GrowFirstFlower(0);
    struct Case {
        int pool, growth, poolAfter, growthAfter;
    };
    // A tap takes at most what the pool holds, so 3 points give 3. At 595 a full ten still leave
    // the pool although the flower stops at 600, and at 640, already past that limit, neither
    // number changes.
    for (const Case& each : {Case{3, 0, 0, 3}, {25, 0, 15, 10}, {0, 7, 0, 7}, {50, 595, 40, 600}, {50, 640, 50, 640}}) {
        SetPool(each.pool);
        flower.growVal = each.growth;
        Garden().ClickDayFreeBooster();
        EXPECT_EQ(Garden().GrowVal(), each.poolAfter) << each.growth;
        EXPECT_EQ(flower.growVal, each.growthAfter);
    }
}

TEST_F(FlowerRules, SolvedPuzzlesFillThePoolBeyondItsCap) {
    Launch();
    for (const char* group : {"Easy", "medium", "KillerSudoku", "hard", "expert", "16x16"}) {
        Garden().AddGrowValAtGameScreen(group);
    }
    // Six wins bring 8 points together: 160 + 8 = 168, since the cap holds back the timed refill
    // but not earned points. The same 8 gather in EarnedGrowth, from which the home screen shows
    // them.
    EXPECT_EQ(Garden().GrowVal(), 168);
    EXPECT_EQ(RunWide<EarnedGrowth>().FlowerGrowVal, 8);
}

TEST_F(FlowerRules, ABoosterNeedsAFlowerAUseAndItsCoolDownOver) {
    Launch();
    FlowerBooster& water = *Garden().GetBooster(BoosterType::Watering);
    water.hasNum = 1;
    water.SetBeFree(true);
    EXPECT_FALSE(Garden().UseBooster(BoosterType::Watering));

    const Flower& flower = GrowFirstFlower(590);
    EXPECT_TRUE(Garden().UseBooster(BoosterType::Watering));
    EXPECT_EQ(water.hasNum, 1) << "the free use goes first";
    // About 1.2 s of the cool-down are left here, which refuses the booster. After 0.8 s more some
    // 0.4 s are left, and that already counts as over.
    Skip(water.CDTime - 1.2);
    EXPECT_FALSE(Garden().UseBooster(BoosterType::Watering));
    Skip(0.8);
    EXPECT_TRUE(Garden().UseBooster(BoosterType::Watering));
    Skip(DAY);
    EXPECT_FALSE(Garden().UseBooster(BoosterType::Watering));
    EXPECT_EQ(flower.growVal, 590 + 2 * water.growUpVal);
}

TEST_F(FlowerRules, BlossomsUnlockEverySeedAndCompleteEveryType) {
    Launch();
    // The second number is seeds and blossoms together. The counts must rise from case to case,
    // because HaveBlossoms adds blossoms and takes none away. One blossom raises the total from 1
    // to 4, a second unlocks nothing, a third raises it to 8.
    for (const auto& [blossoms, seeds] : {std::pair{0, 1}, {1, 4}, {2, 4}, {3, 8}, {7, 12}, {55, 60}, {56, 64}}) {
        HaveBlossoms(blossoms);
        Garden().UnlockSeeds();
        EXPECT_EQ(std::ssize(Garden().GetSeedList()) + blossoms, seeds);
        EXPECT_EQ(Garden().HasFlowerBoossomCanReward(), blossoms >= 2) << "the second seed is the only sunflower";
    }
    HaveBlossoms(64);
    for (int number = 0; number < FLOWER_TYPE_COUNT; ++number) {
        const auto type = static_cast<FlowerType>(number);
        EXPECT_TRUE(Garden().AllFlowerBeBlossomInType(type));
        EXPECT_TRUE(Garden().HasFlowerBoossomCanReward());
        Garden().SetRewardGotState(type);
    }
    EXPECT_FALSE(Garden().HasFlowerBoossomCanReward());
}

TEST_F(FlowerRules, FragmentsGoToSeedsThatNeedThemAndAreDuplicatesOtherwise) {
    Launch();
    EXPECT_FALSE(Garden().GetSeedFragments(2));
    HaveBlossoms(1);
    Garden().UnlockSeeds();
    EXPECT_FALSE(Garden().HasSeedCanPlanting());

    // Three seeds, each of which two gifts fill.
    for (int gift = 0; gift < 6; ++gift) {
        const FlowerSeed offer = Garden().GetSeedFragments(8).value();
        EXPECT_TRUE(offer.seedNotEnough);
        Garden().AddSeedFragments(offer.collectNum, offer.flowerId);
    }
    for (const Flower* seed : Garden().GetSeedList()) EXPECT_EQ(seed->GetFragmentsNum(), 10);
    EXPECT_FALSE(Garden().GetSeedFragments(2).value().seedNotEnough);

    const FlowerList seeds = Garden().GetCanPlantSeedList();
    Garden().PlantingFlower(*seeds.at(0));
    // Has no effect, because one flower is growing already: the second seed stays a seed, and
    // nothing counts as plantable although full seeds are left.
    Garden().PlantingFlower(*seeds.at(1));
    EXPECT_EQ(Garden().CurFlower(), seeds[0]);
    EXPECT_TRUE(seeds[1]->IsSeed());
    EXPECT_FALSE(Garden().HasSeedCanPlanting());
}

TEST_F(FlowerRules, TheGardenComesBackAsItWasLeft) {
    Launch();
    HaveBlossoms(1);
    Flower& blossom = *Garden().GetUserFlowers(FlowerState::Blossom).at(0);
    blossom.isNew = true;
    Garden().ShowAtHome(blossom);
    Garden().SetRewardGotState(FlowerType::Iris);
    Garden().AddSeedFragments(4, GrowFirstFlower(420).id);
    Garden().ClickDayFreeBooster();
    Garden().UseBooster(BoosterType::Sunshine);
    const Json before = Garden().Save();
    EXPECT_THAT(KeysOf(before), ElementsAre("curFlower", "growVal", "showFlowerId", "userboosters", "userflowers",
                                            "rewardGotState", "ulseeds"));

    Restart();
    EXPECT_EQ(Garden().Save().ToString(), before.ToString());
    EXPECT_FALSE(Garden().IsFirst());
    EXPECT_TRUE(Garden().HasNewFlower());
    EXPECT_EQ(Garden().CurFlower()->oldGrowVal, Garden().CurFlower()->growVal);

    // As when the game ends while the collect popup is open.
    Garden().CurFlower()->flowerState = FlowerState::Blossom;
    Restart();
    // Loading moves a current flower that has blossomed in with the other blossoms, so it is not
    // lost: the one from before and this one make two.
    EXPECT_EQ(Garden().CurFlower(), nullptr);
    EXPECT_EQ(Garden().GetUserFlowers(FlowerState::Blossom).size(), 2u);
}

TEST_F(FlowerRules, ADamagedFileLeavesAGardenThatCanBePlayed) {
    WriteSaveFile("FlowerManager", R"({"curFlower":{"id":999,"flowerState":2},"growVal":1e30,"showFlowerId":50,
        "userboosters":[{"boosterType":3,"hasNum":2147483647,"CDEndTime":"nan"},7,{"CDEndTime":"1e300"}],
        "userflowers":[{"id":10,"type":77,"flowerState":2,"growVal":-5},{"id":1,"flowerState":3},{"id":1},"x"],
        "rewardGotState":[true]})");
    Launch();
    EXPECT_EQ(Garden().CurFlower(), nullptr);
    EXPECT_FALSE(Garden().HasShowHome());
    EXPECT_TRUE(Garden().GetRewardGotState(FlowerType::Hyacinth));
    EXPECT_FALSE(Garden().GetRewardGotState(FlowerType::Violet));
    Garden().AddGrowVal(50);
    // 1e30 is far beyond an int. The pool ends at INT_MAX even after 50 more, so neither the load
    // nor the addition wraps round.
    EXPECT_EQ(Garden().GrowVal(), INT_MAX);

    EXPECT_EQ(Garden().UnlockSeeds().size(), 2u);
    EXPECT_TRUE(Garden().GetFlowerUserHas(1)->IsBlossom());
    Flower* tulip = Garden().GetQuictPlantingFlower();
    ASSERT_NE(tulip, nullptr);
    EXPECT_EQ(tulip->type, FlowerType::Tulip);
    Garden().PlantingFlower(*tulip);
    Garden().AddBooster(1, BoosterType::Watering);
    EXPECT_TRUE(Garden().UseBooster(BoosterType::Watering));
}

TEST_F(FlowerRules, EveryFlowerHasItsPicturesAndAFaultyConfigurationIsNamed) {
    Launch();
    for (const Flower& flower : RunWide<GardenConfig>().flowers) {
        for (const Sprite& sprite : {GardenSprites::YoungPlant(flower), GardenSprites::Blossom(flower)}) {
            EXPECT_TRUE(Machine().HasAsset("art/" + sprite.path + ".svg")) << sprite.path;
            EXPECT_FALSE(sprite.swaps.empty());
        }
    }
    const Config seedless =
        Config::Parse(R"({"flowers":[{"id":1,"type":"Iris","color":"blue"}],"seeds":[{"flowerId":2,"collectNum":0}]})",
                      "garden.json");
    // The braces matter: GardenConfig(seedless) as a statement would declare a new variable of
    // that name instead of building a configuration from the parsed one.
    EXPECT_THAT([&] { GardenConfig{seedless}; },
                testing::ThrowsMessage<platform::FatalError>(testing::HasSubstr("seeds[0]")));
}

TEST_F(FlowerRules, TasksKeepTheDaysProgressAndAWinAfterMidnightCountsForTheNewDay) {
    const auto progress = [](FlowerTaskConditionType condition) {
        return Tasks().GetFlowerTaskData(condition)->curProgress;
    };
    using enum FlowerTaskConditionType;
    Launch();
    for (int win = 0; win < 4; ++win) Tasks().CompleteNormalSudokuTask(1);
    Restart();
    // The fourth win adds nothing once the goal of three is reached, and the count survives the
    // restart.
    EXPECT_EQ(progress(NormalSudoku), 3);
    EXPECT_TRUE(Garden().MainScreenNeedShowRp());

    Skip(DAY);
    // The win arrives before the refresh, so completing a task has to start the new day itself;
    // otherwise RefreshTasks would wipe the win along with the old progress.
    Tasks().CompleteHardExpertSudokuTask(1);
    Tasks().RefreshTasks();
    EXPECT_EQ(progress(NormalSudoku), 0);
    EXPECT_EQ(progress(HardExpertSudoku), 1);

    Skip(DAY);
    Restart();
    EXPECT_FALSE(Garden().MainScreenNeedShowRp());
}

}  // namespace
