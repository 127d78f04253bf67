/*
 * Plays the shop side of the bricks game: unlocking games and themes with coins or ads, pausing,
 * and the banner and link hooks. Each test enters the scene from the home screen, presses buttons
 * by name, and compares the texts shown with UserProgress, ThemeController and the saved game
 * records. Time::Scale() tells whether play is held, which a locked game, the open theme panel and
 * the pause each do.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/HeadlessApp.h"
#include "bricks/BricksTest.h"
#include "bricks/select/AdHooks.h"
#include "bricks/state/UserProgress.h"
#include "bricks/theme/ThemeController.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "platform/Headless.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace {

using Pellorin::Bricks::BricksAdsController;
using Pellorin::Bricks::OpenUrlButton;
using Pellorin::Bricks::ThemeController;
using Pellorin::Bricks::UserProgress;
using testing::Contains;
using testing::ElementsAre;

class BricksUnlock : public BricksTest {
protected:
    // The outcome of ads is chosen here, before EnterBricks launches the app in each test.
    void SetUp() override { options.ads = AdOutcome::Grant; }

    std::string Coins() const { return TextOf("coins_value"); }
    /// Presses an ad button and waits for the granted ad to end.
    void WatchAd(const std::string& button) {
        Tap(button);
        WaitUntil([this] { return !IsVisible("ad_skip") && !IsVisible("ad_continue"); });
        Wait(0.3);
    }
    Element Preview(int index) const {
        // Previews are told apart only by their order among the elements named "theme"; at()
        // throws if there are fewer than asked for.
        const auto previews = Elements([](const Element& element) { return element.name == "theme"; });
        return previews.at(static_cast<std::size_t>(index));
    }
    /// Taps the preview of the current game's theme at this place.
    void TapTheme(int index) {
        const auto rect = Preview(index).rect;
        TapAt({rect.x + rect.width / 2.f, rect.y + rect.height / 2.f});
    }
    /// What the preview says is left to pay.
    std::string PreviewPrice(int index) const { return Preview(index).text; }
    std::string SavedTheme(const std::string& gameId) const {
        // An empty Json stands in when the record cannot be parsed, so a game that was never saved
        // can be asked about too.
        return Json::Parse(Machine().preferences.GetString(gameId)).value_or(Json())["themeId"].AsString();
    }
    static int Unlocks(const std::string& item) {
        // Counting, instead of looking for one match, also shows an item that was entered twice.
        return static_cast<int>(std::ranges::count(UserProgress::Current().PurchasedItems(), item));
    }
    // Needs a current theme, so it may be called only once the scene has set one.
    std::string CurrentTheme() const { return ThemeController::Instance().CurrentTheme()->name; }
};

TEST_F(BricksUnlock, AGameIsBoughtWithCoinsEarnedByAds) {
    EnterBricks();
    Tap("next_game");
    EXPECT_EQ(TextOf("game_title"), "Grand  6×8");
    EXPECT_EQ(TextOf("price_value"), "250");
    // A locked game is shown but held still until it is unlocked.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsVisible("buy"));
    // Six ads of 25 coins on top of the first 100 give 250, exactly the price. Only then does the
    // button for more coins go away, and buying leaves 0.
    for (int ad = 1; ad <= 6; ++ad) {
        WatchAd("get_coins");
        EXPECT_EQ(Coins(), std::to_string(100 + 25 * ad));
    }
    EXPECT_FALSE(IsVisible("get_coins"));
    Tap("buy");
    Wait(0.1);
    EXPECT_EQ(Coins(), "0");
    EXPECT_FALSE(IsVisible("price_value"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(UserProgress::Current().PurchasedItems(), Contains("grand"));
}

TEST_F(BricksUnlock, AGameIsUnlockedByWatchingItsAds) {
    EnterBricks();
    Tap("previous_game");
    EXPECT_EQ(TextOf("game_title"), "Mini  4×6");
    // The price counts the ads left and is read before each one, so the third ad, watched at "1",
    // is the one that unlocks the game.
    for (const char* left : {"3", "2", "1"}) {
        EXPECT_EQ(TextOf("price_value"), left);
        WatchAd("watch_ads");
    }
    EXPECT_FALSE(IsVisible("price_value"));
    EXPECT_EQ(Time::Scale(), 1);
    // Ads watched towards an unlock pay no coins: the first 100 are unchanged.
    EXPECT_EQ(Coins(), "100");
}

TEST_F(BricksUnlock, ThemesAreTriedUnlockedBothWaysAndKeptOnlyWhenUsable) {
    EnterBricks();
    // Opens and closes the panel three times before the opening that is used, so the single
    // unlocks checked below also hold for a panel that was opened repeatedly.
    for (int show = 0; show < 3; ++show) {
        Tap("themes");
        Wait(0.5);
        Tap("themes");
        Wait(0.5);
    }
    Tap("themes");
    Wait(0.5);
    EXPECT_EQ(Time::Scale(), 0);
    TapTheme(2);  // priced 120 coins
    // A tapped theme is applied at once, before it is paid for.
    EXPECT_EQ(CurrentTheme(), "classic_candy");
    EXPECT_TRUE(IsVisible("get_coins"));
    // One ad is enough: 100 + 25 = 125 covers the price of 120 and leaves 5.
    WatchAd("get_coins");
    Tap("buy");
    Wait(0.1);
    EXPECT_EQ(Coins(), "5");
    EXPECT_EQ(Unlocks("classic_candy"), 1);
    EXPECT_EQ(SavedTheme("classic"), "classic_candy");

    TapTheme(3);  // priced 2 ads
    EXPECT_EQ(PreviewPrice(3), "2");
    WatchAd("watch_ads");
    EXPECT_EQ(PreviewPrice(3), "1");
    EXPECT_EQ(CurrentTheme(), "classic_orbit");
    // A part payment is kept as progress only; the item joins the purchased ones with the second
    // ad.
    EXPECT_EQ(Unlocks("classic_orbit"), 0);
    WatchAd("watch_ads");
    EXPECT_EQ(Unlocks("classic_orbit"), 1);
    EXPECT_EQ(PreviewPrice(3), "");
    EXPECT_TRUE(IsVisible("play"));
    EXPECT_EQ(SavedTheme("classic"), "classic_orbit");

    // The other games cannot be reached while the panel is open, and closing it gives the button
    // back.
    EXPECT_FALSE(IsTappable("next_game"));
    Tap("themes");
    Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsTappable("next_game"));
}

TEST_F(BricksUnlock, ClosingThePanelOnALockedThemeGoesBackAndSavesNothingElsewhere) {
    EnterBricks();
    Tap("themes");
    Wait(0.5);
    TapTheme(1);
    // This theme can be used without paying, so leaving through "play" saves it and makes it the
    // one to return to.
    Tap("play");
    Wait(0.5);
    EXPECT_EQ(SavedTheme("classic"), "classic_midnight");
    Tap("themes");
    Wait(0.5);
    TapTheme(2);
    EXPECT_EQ(CurrentTheme(), "classic_candy");
    // Closing the panel ends the trial of the unpaid theme: the current theme goes back to
    // midnight, and the saved one never changed.
    Tap("themes");
    Wait(0.5);
    EXPECT_EQ(CurrentTheme(), "classic_midnight");
    EXPECT_EQ(SavedTheme("classic"), "classic_midnight");

    // Moving on switches the current theme to that of the next game. The record of "classic" must
    // still name its own theme after the scene is left.
    Tap("next_game");
    EXPECT_EQ(CurrentTheme(), "grand_meadow");
    Back();
    WaitUntil([this] { return SceneName() == "Main"; });
    EXPECT_EQ(SavedTheme("grand"), "");
    EXPECT_EQ(SavedTheme("classic"), "classic_midnight");
}

TEST_F(BricksUnlock, PauseHoldsTheGameAndResumingLeavesALockedGameStill) {
    EnterBricks();
    Tap("pause");
    EXPECT_EQ(Time::Scale(), 0);
    // A new screen size makes the field anew under the pause, which still holds it.
    Headless().Resize({540, 1200});
    EXPECT_EQ(Time::Scale(), 0);
    // Taken after the resize, since the field was made anew; two seconds later the brick must be
    // in the same cell.
    const Cell falling = Game().CurrentBrick();
    Wait(2);
    EXPECT_EQ(Game().CurrentBrick(), falling);
    Tap("resume");
    EXPECT_EQ(Time::Scale(), 1);
    Tap("next_game");
    Tap("pause");
    Tap("resume");
    // Resuming lifts only the pause. The game is still locked, so the scale stays 0 here, where
    // the unlocked game went back to 1.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsVisible("price_value"));
}

TEST_F(BricksUnlock, TheBannerHooksAndTheLinkButtonReachTheirServices) {
    EnterBricks();
    auto* ads = Engine::Current().SceneRoot().Get<BricksAdsController>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->GameId(), "example-game");
    ads->StartNetwork();
    // The network reports that it is ready through the log, some time after the call and not
    // necessarily within it.
    Wait(0.5);
    EXPECT_EQ(log.Count("Initialization complete."), 1);
    ads->RequestBannerAd();
    EXPECT_TRUE(ads->HasBanner());
    ads->DestroyBannerAd();
    EXPECT_FALSE(ads->HasBanner());

    Node& link = Engine::Current().SceneRoot().AddChild("link");
    auto& button = link.Add<Button>();
    link.Add<OpenUrlButton>("https://example.org/more");
    // Both components listen to the same button, so one click tries both addresses. Only the web
    // address may reach the desktop; the file address is refused with a log line.
    link.Add<OpenUrlButton>("file:///etc/passwd");
    Wait(0.1);
    button.onClick.Raise();
    // The cast is not checked at run time, so the test machine's desktop has to be a
    // RecordingDesktop.
    EXPECT_THAT(static_cast<platform::RecordingDesktop&>(*Machine().desktop).opened,
                ElementsAre("https://example.org/more"));
    EXPECT_EQ(log.Count("\"file:///etc/passwd\" could not be opened"), 1);
}

}  // namespace
