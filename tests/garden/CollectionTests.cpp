/*
 * Plays the garden through its real screens: it grows the whole collection across restarts, claims
 * the rewards, and checks how the book shows the flowers. Growing follows a fixed cycle of filling
 * a seed, planting, feeding, then collecting, and each round must end with no popup and no planted
 * flower so that the next can begin. The later tests start from ready-made blossoms and compare
 * colours or whole screenshots of the book.
 */
#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/Utilities.h"
#include "framework/kit/Look.h"
#include "framework/theme/ThemeColor.h"
#include "framework/theme/ThemeManager.h"
#include "garden/GardenConfig.h"
#include "garden/GardenFixture.h"
#include "garden/book/BookPictures.h"
#include "platform/Files.h"
#include "progression/currency/CurrencyManager.h"
#include "support/TempFolder.h"

namespace {

using GardenCollection = GardenFixture;
using Pellorin::CurrencyManager;

// The whole collection: the seed list must be empty once this many have blossomed, so a change in
// the number of flowers has to be made here too.
constexpr int FLOWERS = 64;
// Restarts come after 13, 26, 39 and 52 blossoms, so the game is reloaded at different stages of
// the collection.
constexpr int BLOSSOMS_BETWEEN_RESTARTS = 13;

std::string RewardButton(FlowerType type) {
    return "book_reward_" + Pellorin::Utilities::ToLower(NameOf(type));
}

// Must match the node names the book builds, such as "book_violet_purple": the type is put into
// lower case and the colour is used as it is.
std::string BookItem(const Flower& flower) {
    return fmt::format("book_{}_{}", Pellorin::Utilities::ToLower(NameOf(flower.type)), NameOf(flower.color));
}

class GrowingTheCollection : public GardenCollection {
protected:
    static int Blossoms() { return static_cast<int>(Garden().GetUserFlowers(FlowerState::Blossom).size()); }
    static int Amount(std::string_view currency) { return CurrencyManager::Instance()->GetAmount(currency); }

    /// Fragments come as a task's reward would bring them, until a seed is ready.
    void FillASeed() {
        // One payment may not complete a seed, so this repeats, collecting each time, until a
        // flower is ready to plant.
        while (!Garden().GetQuictPlantingFlower()) {
            ASSERT_TRUE(Garden().PaySeedFragments(FlowerConst::FLOWER_SEED));
            TapWhenReady("fragments_collect");
        }
    }

    /// Plants, feeds the flower from the pool until it blossoms, and collects it with what it brings.
    void GrowOneFlower() {
        FillASeed();
        Tap("garden_plant");
        // Valid only after planting, as there is no current flower before. The reference lets the
        // loop below watch the growth value change.
        const Flower& flower = *Garden().CurFlower();
        // Boosters bring the flower to within 10 of the maximum. The last stretch comes from
        // tapping the pool, so the blossoming itself goes through the screen.
        SetPool(FlowerConst::FLOWER_MAX_VALUE);
        while (flower.growVal < FlowerConst::FLOWER_MAX_VALUE - 10) Garden().ClickDayFreeBooster();
        Tap("growth_pool");
        TapWhenReady("blossom_collect");
        TapWhenReady("fragments_collect");
        Wait(0.1);
        // This popup appears only after some blossoms, so it is dismissed if present and not
        // awaited.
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
    // The first visit shows the help and then the new seeds; both must be closed before anything
    // can be planted.
    TapWhenReady("garden_help_done");
    TapWhenReady("new_seeds_continue");
    while (Blossoms() < FLOWERS) {
        SCOPED_TRACE(Blossoms());
        GrowOneFlower();
        if (Blossoms() % BLOSSOMS_BETWEEN_RESTARTS == 0) {
            // The day changes while the collection is half grown, so it must survive both a new
            // date and a reload.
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
        // The count is copied because the booster is a reference and will show the new number
        // after collecting.
        const int boostersBefore = booster.hasNum;

        Tap(RewardButton(reward.flowerType));
        EXPECT_EQ(TopPopup(), GardenIds::COLLECT_ALL_REWARD);
        // Going back from the list of flowers must not lose the reward: its collect button still
        // has to be there.
        Back();
        Tap("flower_reward_collect");
        Wait(1.5);
        EXPECT_EQ(TopPopup(), GardenIds::BOOK);
        EXPECT_EQ(Amount(item), itemsBefore + reward.rewardData.RewardNum);
        EXPECT_EQ(booster.hasNum, boostersBefore + reward.flowerRewardData.rewardNum);
        // The button has gone, so the same reward cannot be claimed twice.
        EXPECT_FALSE(IsVisible(RewardButton(reward.flowerType)));
    }
    EXPECT_FALSE(Garden().HasFlowerBoossomCanReward());

    Restart();
    // Asked again after a restart to show that the claims were saved, not just held in memory.
    for (int type = 0; type < FLOWER_TYPE_COUNT; ++type) {
        EXPECT_TRUE(Garden().GetRewardGotState(static_cast<FlowerType>(type)));
    }
    EXPECT_EQ(Blossoms(), FLOWERS);
}

}  // namespace

namespace {

TEST_F(GardenCollection, TheFlowerShownAtHomeKeepsItsHighlightWheneverTheBookOpensInEveryTheme) {
    constexpr Color AT_HOME = Color::Bytes(210, 255, 158);
    Launch();
    HaveBlossoms(2);
    const FlowerList blossoms = Garden().GetUserFlowers(FlowerState::Blossom);
    // Finds the node anew on each call, so it reads the book as it is now and not an earlier
    // opening.
    const auto highlight = [](const Flower& flower) {
        return Engine::Current().SceneRoot().Find(BookItem(flower))->Find("highlight")->Get<Image>()->GetColor();
    };
    const auto openBook = [this] {
        Settle();
        Pellorin::PopupManager::Instance()->Show(GardenIds::BOOK);
        Wait(1);
    };
    openBook();
    Tap(BookItem(*blossoms[1]));
    TapWhenReady("flower_show_home");
    ASSERT_EQ(Garden().ShowFlowerId(), blossoms[1]->id);

    Pellorin::Sudoku::ThemeManager& themes = *Pellorin::Sudoku::ThemeManager::Instance();
    for (int theme = 0; theme < std::ssize(themes.Themes()); ++theme) {
        SCOPED_TRACE(themes.Themes()[theme].name);
        themes.SetActiveTheme(theme);
        openBook();
        // The flower at home has one fixed colour in every theme, while the other follows the
        // theme's card colour.
        EXPECT_EQ(highlight(*blossoms[1]), AT_HOME);
        EXPECT_EQ(highlight(*blossoms[0]), ThemeColor(kit::Tone::CARD));
    }
    Tap(BookItem(*blossoms[1]));
    TapWhenReady("flower_hide_home");
    EXPECT_EQ(highlight(*blossoms[1]), ThemeColor(kit::Tone::CARD));
}

TEST_F(GardenCollection, TheBookShowsTheBlossomsThatTheGardenHasDrawnAheadTheSameAsItsOwn) {
    // Must be set before the launch, which creates the screen at this size.
    options.size = {540, 960};
    Launch();
    HaveBlossoms(3);
    const TempFolder folder;
    const auto bookShot = [this, &folder](const std::string& name) {
        Settle();
        Pellorin::PopupManager::Instance()->Show(GardenIds::BOOK);
        Wait(1);
        const std::string path = folder.Path(name + ".png");
        Shot(path);
        return Bitmap::DecodePng(platform::files::Read(path).value());
    };
    // Taken before the garden is opened, so no picture has been drawn ahead yet; the check after
    // it confirms that.
    const Bitmap drawnWhenShown = bookShot("drawn_when_shown");
    EXPECT_FALSE(RunWide<BookPictures>().IsReady());
    OpenGarden();
    WaitUntil([] { return RunWide<BookPictures>().IsReady(); }, 3600);
    const Bitmap drawnAhead = bookShot("drawn_ahead");
    const Node* plant = Engine::Current().SceneRoot().Find("book_violet_purple")->Find("plant");
    // Without this the comparison could pass with both shots drawn the same way.
    EXPECT_TRUE(plant->Get<Image>()->GetSprite().bitmap) << "the book uses the pictures drawn ahead";

    // The loop below indexes both pictures with one counter, so their sizes must agree first.
    ASSERT_EQ(drawnAhead.pixels.size(), drawnWhenShown.pixels.size());
    // Edges may round another way; a visible difference is one of more than a sixth in some channel.
    constexpr int VISIBLE = 0x2a;
    const auto differs = [](std::uint32_t one, std::uint32_t other) {
        // Compares the four bytes of a pixel one by one. A difference of 42 is still accepted and
        // 43 is not.
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>((one >> shift) & 0xff) - static_cast<int>((other >> shift) & 0xff)) > VISIBLE)
                return true;
        }
        return false;
    };
    int differing = 0;
    for (std::size_t pixel = 0; pixel < drawnAhead.pixels.size(); ++pixel) {
        differing += differs(drawnAhead.pixels[pixel], drawnWhenShown.pixels[pixel]);
    }
    // Allows half a percent of the pixels to differ: 2592 of the 518400 in a picture of 540 by
    // 960.
    EXPECT_LT(differing, std::ssize(drawnAhead.pixels) / 200);
}

}  // namespace
