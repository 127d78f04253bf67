/*
 * Follows hints and auto-notes through the wallet: loading and saving amounts, spending, refilling
 * by ads and granting from a text. Tests set the outcome of ads and the saved amounts before
 * launching, then spend or give and watch both the wallet and what the screen shows. An ad pays
 * some time after the call that started it, so those tests wait for the amount and don't trust the
 * call's return value.
 */
#include "engine/Engine.h"
#include "framework/popup/PopupManager.h"
#include "progression/currency/CurrencyManager.h"
#include "support/AppTest.h"
#include "support/Playing.h"

using namespace Pellorin;

namespace {

class Currencies : public AppTest {
protected:
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance(); }

    void LaunchWith(const std::string& amounts, AdOutcome ads) {
        // Both the ad outcome and the file must be in place before the launch, which reads them.
        options.ads = ads;
        WriteSaveFile("currency_manager", R"({"amounts":)" + amounts + "}");
        Playing::LaunchPastFirstRun(*this);
    }

    void OfferFourHints() {
        // The last argument is the amount that the popup pays out after the ad.
        PopupManager::Instance()->Show("not_enough_currency",
                                       PopupData("hints", "FREE_HINTS", "FREE_HINTS_TIPS", "", true, "", 4));
        Wait(0.5);
    }
};

TEST_F(Currencies, OnlyAMissingFileGivesTheStartingAmounts) {
    Launch();
    Quit();
    EXPECT_EQ(SaveFile("currency_manager").ToString(), R"({"amounts":{"hints":3,"autonotes":2}})");

    // The file exists, so no starting amounts are given: the missing auto-notes become 0, the
    // unknown gold is dropped, and 1e99 is cut to 2147483647. Giving 5 more then leaves the amount
    // at that limit.
    WriteSaveFile("currency_manager", R"({"amounts":{"gold":9,"hints":1e99}})");
    Launch();
    Wallet().Give("hints", 5);
    Quit();
    EXPECT_EQ(SaveFile("currency_manager").ToString(), R"({"amounts":{"hints":2147483647,"autonotes":0}})");
}

TEST_F(Currencies, TheLastHintCanBeSpentAndTheNextPressPlaysAnAdThatRefills) {
    LaunchWith(R"({"hints":1})", AdOutcome::Grant);
    Playing::StartGame(*this, "4x4");
    EXPECT_EQ(TextOf("hints_count"), "1");
    EXPECT_TRUE(Wallet().TrySpend("hints", 1));
    // With nothing left, the badge offers the refill and no longer shows a count.
    EXPECT_EQ(TextOf("hints_count"), "+1");
    // The hint tool stands at the right edge, and its widened badge must stay on screen.
    const Rect badge = Engine::Current().SceneRoot().Find("hints_badge")->CanvasRect();
    EXPECT_LE(badge.Max().x, Engine::Current().CanvasSize().x);

    // The spend itself fails and only starts the ad. The hint it pays arrives later and isn't
    // spent.
    EXPECT_FALSE(Wallet().TrySpend("hints", 1));
    WaitUntil([this] { return TextOf("hints_count") == "1"; });
    EXPECT_EQ(Wallet().GetAmount("autonotes"), 0);
}

TEST_F(Currencies, ASkippedAdPaysNothing) {
    LaunchWith("{}", AdOutcome::Skip);
    EXPECT_FALSE(Wallet().TrySpend("autonotes", 1));
    // Long enough for a late payment to show up, so that the 0 below means something.
    Wait(10);
    EXPECT_EQ(Wallet().GetAmount("autonotes"), 0);
}

TEST_F(Currencies, AGrantFromATextIsTakenWholeOrRefused) {
    LaunchWith("{}", AdOutcome::None);
    // Spaces and the line break around the text are ignored.
    Wallet().Give(" hints;2\n");
    // Covers a word for a number, a number too large for an int, too few and too many parts, and
    // an unknown currency.
    const std::pair<const char*, const char*> REFUSED[] = {{"hints;two", "must be an integer"},
                                                           {"hints;99999999999", "must be an integer"},
                                                           {"hints", "format incorrect"},
                                                           {"hints;1;1", "format incorrect"},
                                                           {"gold;1", "\"gold\" does not exist"}};
    for (const auto& [text, error] : REFUSED) {
        Wallet().Give(text);
        EXPECT_TRUE(log.TakeError(error)) << text;
    }
    // Still the 2 from the first grant, so no refused text paid even a part.
    EXPECT_EQ(Wallet().GetAmount("hints"), 2);
}

TEST_F(Currencies, ThePopupPaysWhatItWasToldTo) {
    LaunchWith("{}", AdOutcome::Grant);
    Wait(5);
    OfferFourHints();
    Tap("watch_ads");
    WaitUntil([] { return Wallet().GetAmount("hints") == 4; });
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Currencies, WithoutAnAdThePopupCountsDownToARetry) {
    LaunchWith("{}", AdOutcome::None);
    OfferFourHints();
    EXPECT_FALSE(IsVisible("watch_ads"));
    EXPECT_EQ(TextOf("seconds_left"), "3");
    // The countdown starts at 3, so after four seconds the retry button has taken its place.
    Wait(4);
    EXPECT_FALSE(IsVisible("seconds_left"));
    Tap("retry_ad");
    Wait(0.5);
    EXPECT_TRUE(Shows("Ads not ready."));
    EXPECT_TRUE(IsVisible("seconds_left"));
}

}  // namespace
