/*
 * Plays rewarded ads in the headless app and checks that each request ends in the right callback,
 * on the main thread, whatever the ad does. Request hands AdClientManager two callbacks made by
 * Noting, which append to the shared list `endings`; TakeEndings runs a few frames and empties
 * that list. Other tests cover the game clock during an ad, scene changes, the saved ad settings
 * and the popup that removes ads for a day. Ad outcomes come from `options.ads` before a launch,
 * or from ScriptAds during a run.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/popup/PopupManager.h"
#include "framework/save/SaveManager.h"
#include "platform/Platform.h"
#include "platform/services/PlacementNetwork.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/RemoveAdsPopup.h"
#include "support/AppTest.h"

namespace {

using Pellorin::MobileAdsManager;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FIRST_NETWORK_ADS = 5;

class RewardedAd : public AppTest {
protected:
    /// In a scene with nothing else in it, so that no popup of the game gets in the way.
    void LoadBareScene() {
        Engine::Current().RegisterScene("Bare", [](Node&) {});
        Engine::Current().LoadScene("Bare");
        Wait(0.1);
    }

    Action Noting(std::string ending) {
        // The thread id is taken when the callback is made, on the test's thread. A call from
        // elsewhere records a different text, so the ElementsAre checks fail on it.
        return [this, ending, mainThread = std::this_thread::get_id()] {
            endings.push_back(std::this_thread::get_id() == mainThread ? ending : "on the wrong thread");
        };
    }

    void Request() { AdClientManager::Instance()->ShowReward(Noting("granted"), Noting("closed")); }

    std::vector<std::string> TakeEndings() {
        Wait(0.2);
        // Leaves `endings` empty, so each call returns only what came in since the last one.
        return std::exchange(endings, {});
    }

    std::vector<std::string> endings;
};

TEST_F(RewardedAd, EveryOutcomeEndsInOneCallbackOnTheMainThreadWithBothNetworks) {
    const std::pair<AdOutcome, std::string> cases[] = {
        {AdOutcome::Grant, "granted"}, {AdOutcome::Skip, "closed"}, {AdOutcome::Fail, "closed"}};
    for (const auto& [outcome, ending] : cases) {
        for (const AdThread thread : {AdThread::Main, AdThread::Other}) {
            // Begins a new run for each of the six pairs of outcome and thread; Start quits the
            // one before.
            Launch();
            ScriptAds(outcome, thread);
            // Requests 0 to 6, seven in all, so that the last two go beyond the first network's
            // five.
            for (int request = 0; request < FIRST_NETWORK_ADS + 2; ++request) {
                Request();
                // No callback may run inside the request itself; it comes in the frames that
                // TakeEndings runs.
                EXPECT_THAT(endings, IsEmpty());
                EXPECT_THAT(TakeEndings(), ElementsAre(ending)) << "request " << request;
            }
        }
    }
}

TEST_F(RewardedAd, WithoutAnAdTheRequestClosesAtOnceUntilAdsComeBack) {
    options.ads = AdOutcome::None;
    Launch();
    EXPECT_FALSE(MobileAdsManager::Instance()->RewardADGetReady());
    // ShowRewardAd takes the closing callback first, while ShowReward takes the granting one
    // first.
    MobileAdsManager::Instance()->ShowRewardAd(Noting("closed"), Noting("granted"));
    EXPECT_THAT(endings, ElementsAre("closed"));
    AdClientManager::Instance()->ShowReward({}, {});
    Wait(0.5);
    EXPECT_TRUE(Shows("No ads ready, try it later."));

    ScriptAds(AdOutcome::Grant);
    MobileAdsManager::Instance()->ShowRewardAd(Noting("closed"), Noting("granted"));
    // The earlier "closed" was looked at but never taken, so it still heads the list.
    EXPECT_THAT(TakeEndings(), ElementsAre("closed", "granted"));
    ScriptAds(AdOutcome::None);
    EXPECT_FALSE(MobileAdsManager::Instance()->RewardADGetReady());
}

TEST_F(RewardedAd, TheCardHoldsTheGameAndPaysOnlyAfterItsCountdown) {
    Launch();
    const auto popups = Popups();
    Request();
    // The four seconds of frames below must leave the game's time where it was, while the ad's own
    // countdown goes on.
    const double heldAt = Time::Now();
    Wait(4);
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_FALSE(IsVisible("ad_continue"));
    for (const Element& control : Elements(&Element::isControl)) {
        EXPECT_EQ(control.tappable, control.name == "ad_skip") << control.name;
    }
    Back();
    EXPECT_THAT(TakeEndings(), ElementsAre("closed"));
    EXPECT_EQ(Popups(), popups);
    EXPECT_GT(Time::Now(), heldAt);

    LoadBareScene();
    // Stops the game beforehand, so that restoring the old scale can be told from setting it to 1.
    Time::SetScale(0);
    Request();
    Request();
    // Only the second request has ended here; the first still holds the screen and is granted once
    // its card is continued.
    EXPECT_THAT(TakeEndings(), ElementsAre("closed")) << "the second request, which found the screen taken";
    TapWhenReady("ad_continue");
    EXPECT_THAT(TakeEndings(), ElementsAre("granted"));
    EXPECT_EQ(Time::Scale(), 0) << "a paused game stays paused";
}

TEST_F(RewardedAd, AnInterstitialOfTheSecondNetworkClosesAtOnce) {
    Launch();
    Machine().services.placementNetwork->Show("Interstitial_Android", {});
    Wait(0.1);
    EXPECT_FALSE(IsVisible("ad_countdown"));
    // Tap does not wait, so the button must be ready within the 0.1 s already run.
    Tap("ad_continue");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RewardedAd, CallbacksGoWithTheirSceneAndTheManagerStays) {
    WriteSaveFile("mobile_ads_manager", R"({"consent_status":2,"ads_removed":true})");
    Launch();
    const AdClientManager* manager = AdClientManager::Instance();
    Request();
    LoadBareScene();
    EXPECT_FALSE(MobileAdsManager::Exists());
    EXPECT_EQ(SaveFile("mobile_ads_manager").ToString(), R"({"ads_removed":true,"consent_status":2})");
    // The ad outlives the scene that asked for it, but finishing it must not call back into that
    // scene.
    TapWhenReady("ad_continue");
    EXPECT_THAT(TakeEndings(), IsEmpty());

    Engine::Current().LoadScene("Main");
    ScriptAds(AdOutcome::Grant);
    EXPECT_EQ(AdClientManager::Instance(), manager);
    Request();
    EXPECT_THAT(TakeEndings(), ElementsAre("granted"));
}

TEST_F(RewardedAd, AFacadeThatGoesIsWrittenAndForgotten) {
    Launch();
    MobileAdsManager::Instance()->RemoveAds();
    MobileAdsManager::Instance()->GetNode().Destroy();
    Wait(0.1);
    EXPECT_FALSE(MobileAdsManager::Exists());
    EXPECT_EQ(SaveFile("mobile_ads_manager").ToString(), R"({"ads_removed":true,"consent_status":0})");
    // With the manager destroyed, a general save must no longer reach it.
    Pellorin::SaveManager::Instance()->Save();
}

TEST_F(RewardedAd, RemovingAdsTakesAWatchedAdAndLastsForTheDay) {
    // Holds the accessor, not the object, so each `ads()` looks the manager up anew.
    const auto ads = AdClientManager::Instance;
    options.ads = AdOutcome::None;
    Launch();
    Pellorin::PopupManager::Instance()->CloseAllPopup();
    Pellorin::PopupManager::Instance()->Show(RemoveAdsPopup::ID);
    for (const AdOutcome outcome : {AdOutcome::None, AdOutcome::Skip, AdOutcome::Grant}) {
        // Checked before each outcome, so the second and third passes show that None and Skip
        // removed nothing.
        EXPECT_FALSE(ads()->TodayIsRemove());
        ScriptAds(outcome);
        TapWhenReady("remove_ads_watch");
        Wait(0.2);
    }
    EXPECT_TRUE(ads()->TodayIsRemove());
    EXPECT_NE(TopPopup(), RemoveAdsPopup::ID);

    // 86,400 seconds on from about noon is about noon of the next day, when the removal has
    // lapsed.
    Skip(24 * 3600);
    EXPECT_FALSE(ads()->TodayIsRemove());
    Pellorin::PopupManager::Instance()->Show(RemoveAdsPopup::ID);
    Wait(0.5);
    EXPECT_TRUE(IsVisible("remove_ads_watch"));
}

}  // namespace
