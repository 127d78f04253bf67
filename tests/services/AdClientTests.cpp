/*
 * Drives the ad clients through two puppet networks that hold on to the callbacks they are given,
 * so that a test can report late, repeatedly or from other threads. A test starts the app, enters
 * the main scene, fills ad slots of the first network and requests a reward. It then sends reports
 * as strings of letters and reads the outcome from `endings`. When the first network has nothing
 * to show, requests arrive in the second network's `shows`.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/Platform.h"
#include "platform/services/AdUnitNetwork.h"
#include "platform/services/PlacementNetwork.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/AdConsentController.h"
#include "services/ads/PlacementVAdsClient.h"
#include "services/standins/LocalConsent.h"
#include "support/AppTest.h"

namespace {

using ShowResult = platform::PlacementNetwork::ShowResult;
using testing::ElementsAre;

/// The test makes this network's reports itself.
struct PuppetAdUnitNetwork : platform::AdUnitNetwork {
    struct Ad : platform::FullScreenAd {
        std::string ResponseInfo() const override { return ""; }
        // An ad can be shown once: Show stores the events, and from then on it refuses. The events
        // stay here, so a test can report through them long after the request has ended.
        bool CanShow() const override { return !events; }
        void Show(platform::AdEvents given) override { events = std::move(given); }

        std::optional<platform::AdEvents> events;
    };

    struct Banner : platform::BannerView {
        void Load() override {}
        void SetVisible(bool) override {}
        float HeightInPixels() const override { return 0; }
    };

    void Configure(const Configuration&) override {}
    // Answers before returning, with an empty list of adapters.
    void Initialize(std::function<void(Status)> onComplete) override { onComplete(std::vector<Adapter>()); }
    std::unique_ptr<platform::BannerView> CreateBanner(const std::string&, platform::AdEvents) override {
        return std::make_unique<Banner>();
    }
    // Interstitial requests are dropped and never answered, so `loads` counts rewarded ones alone.
    void LoadInterstitial(const std::string&, Loaded) override {}
    void LoadRewarded(const std::string&, Loaded onLoaded) override { loads.push_back(std::move(onLoaded)); }
    void OpenAdInspector(std::function<void(std::string)>) override {}

    // Answers the rewarded load at this index, in order of request. The callback stays in `loads`,
    // so one slot can be filled again and again. The ad is shared with the client, which lets the
    // test reach its events.
    std::shared_ptr<Ad> Fill(int unit) {
        const auto ad = std::make_shared<Ad>();
        loads.at(unit)(ad, "");
        return ad;
    }

    std::vector<Loaded> loads;
};

// Load answers at once with `hasAds`, while Show only keeps its callback. The test can call that
// as often as it likes, also after later shows.
struct PuppetPlacementNetwork : platform::PlacementNetwork {
    void Initialize(const std::string&, bool, std::function<void(bool)> onEnd) override { onEnd(true); }
    bool IsInitialized() const override { return true; }
    void Load(const std::string&, std::function<void(bool)> onEnd) override {
        ++loadCount;
        onEnd(hasAds);
    }
    void Show(const std::string&, std::function<void(ShowResult)> onEnd) override { shows.push_back(onEnd); }

    bool hasAds = true;
    int loadCount = 0;
    std::vector<std::function<void(ShowResult)>> shows;
};

class AdClients : public AppTest {
protected:
    // The networks go in after Start() and before EnterMain(), so that the clients meet the
    // puppets on reaching the main scene. `first` and `second` are declared further down, but
    // their initializers have run before this body does.
    AdClients() {
        Start();
        Machine().services.adUnitNetwork = first;
        Machine().services.placementNetwork = second;
    }

    // The extra 0.2 seconds let frames run after the scene change, and the tests count on the
    // first loads having been requested by then.
    void EnterMain() {
        WaitUntil([this] { return SceneName() == "Main"; });
        Wait(0.2);
    }

    void Request() { AdClientManager::Instance()->ShowReward(Noting('G'), Noting('C')); }

    /// Notes `letter`, or "!" when it is called on another thread than the test's.
    Action Noting(char letter) {
        // The thread's id is taken when the action is made, so Noting must be called on the test's
        // thread.
        return [this, letter, mainThread = std::this_thread::get_id()] {
            endings += std::this_thread::get_id() == mainThread ? letter : '!';
        };
    }

    /// One letter a report. A small letter reports from another thread, which the test waits for.
    static void Send(std::string_view reports, const std::function<void(char)>& send) {
        for (const char report : reports) {
            const auto kind = static_cast<char>(std::toupper(report));
            // Joining at once keeps the reports in order, one at a time, even when they come from
            // other threads.
            std::isupper(report) ? send(kind) : std::thread(send, kind).join();
        }
    }

    /// The first network's: Reward, Closed or Failed.
    static void Report(const platform::AdEvents& events, std::string_view reports) {
        Send(reports, [&events](char kind) {
            kind == 'R' ? events.onRewardEarned() : kind == 'C' ? events.onClosed() : events.onFailed("lost");
        });
    }

    /// The second network's: Completed, Skipped, Unknown or Failed.
    static void Report(const std::function<void(ShowResult)>& onEnd, std::string_view reports) {
        Send(reports, [&onEnd](char kind) {
            onEnd(kind == 'C'   ? ShowResult::Completed
                  : kind == 'S' ? ShowResult::Skipped
                  : kind == 'U' ? ShowResult::Unknown
                                : ShowResult::Failed);
        });
    }

    std::shared_ptr<PuppetAdUnitNetwork> first = std::make_shared<PuppetAdUnitNetwork>();
    std::shared_ptr<PuppetPlacementNetwork> second = std::make_shared<PuppetPlacementNetwork>();
    /// G for each grant, C for each close, ! for either off the main thread.
    std::string endings;
};

/// Every sequence of three of `reports`.
std::vector<std::string> Sequences(std::string_view reports) {
    // Six letters give 6 * 6 * 6 = 216 sequences, repeats such as "RRR" included.
    std::vector<std::string> sequences;
    for (const char opening : reports) {
        for (const char middle : reports) {
            for (const char last : reports) sequences.push_back({opening, middle, last});
        }
    }
    return sequences;
}

TEST_F(AdClients, TheFirstReportDecidesWhateverFollowsOnWhateverThread) {
    EnterMain();
    for (const std::string& reports : Sequences("RCFrcf")) {
        // Each round needs a fresh ad in slot 0, as the previous one has been shown.
        const auto ad = first->Fill(0);
        Request();
        Report(*ad->events, reports);
        // Gives reports from other threads some frames in which to reach the main thread.
        Wait(0.02);
        // Only the first letter counts: "RCF" gives "G" and "cRR" gives "C". The exchange also
        // empties `endings` for the next round, so a callback that ran twice would show up as a
        // second letter.
        EXPECT_EQ(std::exchange(endings, ""), std::toupper(reports[0]) == 'R' ? "G" : "C") << reports;
    }

    // The first network's ads are all shown, so the second takes the requests.
    for (const std::string& reports : Sequences("CSUFcsuf")) {
        Request();
        Report(second->shows.back(), reports);
        Wait(0.02);
        EXPECT_EQ(std::exchange(endings, ""), std::toupper(reports[0]) == 'C' ? "G" : "C") << reports;
    }
}

TEST_F(AdClients, ReportsThatRaceInFromSeveralThreadsEndTheRequestOnce) {
    EnterMain();
    // Each report comes from a thread of its own, while the game runs its frames.
    const auto race = [this](const std::function<void(char)>& send, std::string_view reports) {
        // The request is made before any sender starts, so there is an ad or callback for each of
        // them to report to.
        Request();
        std::vector<std::thread> senders;
        for (const char report : reports) senders.emplace_back(send, report);
        // Frames run while the senders are still reporting. The wait after the joins picks up what
        // came in last.
        Wait(0.05);
        for (std::thread& sender : senders) sender.join();
        Wait(0.02);
        // Which report wins is left to chance, but there must be exactly one letter, and not "!".
        EXPECT_THAT(std::exchange(endings, ""), testing::AnyOf("G", "C"));
    };
    constexpr int ROUNDS = 40;
    for (int round = 0; round < ROUNDS; ++round) {
        const auto ad = first->Fill(0);
        race([&](char report) { Report(*ad->events, std::string(1, report)); }, "RCFRC");
    }
    for (int round = 0; round < ROUNDS; ++round) {
        // The 40 ads above have all been shown, so these requests go to the second network.
        // Nothing is added to `shows` during a race, so the senders only read it.
        race([this](char report) { Report(second->shows.back(), std::string(1, report)); }, "CSFCS");
    }
}

TEST_F(AdClients, AnEndedRequestLetsGoOfItsCallbacks) {
    EnterMain();
    const auto ad = first->Fill(0);
    // The only filled ad is used up in the first pass, which sends the second request to the other
    // network.
    for (const bool toFirst : {true, false}) {
        auto token = std::make_shared<int>();
        const std::weak_ptr<int> held = token;
        AdClientManager::Instance()->ShowReward([token] {}, [token] {});
        // From here on only the two callbacks own the token, so `held` tells whether anyone still
        // keeps them.
        token.reset();
        EXPECT_FALSE(held.expired());
        toFirst ? Report(*ad->events, "C") : Report(second->shows.back(), "S");
        // There is no wait in between, so the report itself must release the callbacks. The
        // puppets still hold their events, which therefore must not own the callbacks.
        EXPECT_TRUE(held.expired()) << "though the network still holds what it was given";
    }
}

TEST_F(AdClients, ALateReportCannotEndTheNextRequest) {
    EnterMain();
    const auto mainAd = first->Fill(0);
    // Slot 1 stays without an ad, so once `mainAd` is used the next request falls to the ad in
    // slot 2.
    first->loads.at(1)(nullptr, "no fill");
    const auto furtherAd = first->Fill(2);
    Request();
    Report(*mainAd->events, "R");
    Request();
    // Both reports belong to the finished request and arrive while the next one is open. They must
    // add no letter.
    Report(*mainAd->events, "CR");
    EXPECT_EQ(endings, "G");
    Report(furtherAd->events.value(), "C");
    EXPECT_EQ(endings, "GC");

    endings.clear();
    Request();
    second->shows.at(0)(ShowResult::Completed);
    Request();
    // The callback of show 0 is called again while show 1 is pending. Only show 1 may end the
    // current request, and Unknown ends it without a grant.
    for (const ShowResult late : {ShowResult::Completed, ShowResult::Failed}) second->shows.at(0)(late);
    EXPECT_EQ(endings, "G");
    second->shows.at(1)(ShowResult::Unknown);
    EXPECT_EQ(endings, "GC");
}

TEST_F(AdClients, AReadyClientThatRefusesPassesTheRequestOnAndReloads) {
    EnterMain();
    // An ad in slot 3 alone does not serve this request. It must end up with the second network,
    // and the first must be asked for five loads again.
    first->Fill(3);
    const std::size_t loads = first->loads.size();
    Request();
    EXPECT_EQ(first->loads.size(), loads + 5);
    second->shows.at(0)(ShowResult::Completed);
    EXPECT_EQ(endings, "G");
}

TEST_F(AdClients, TheSecondClientPausesBetweenFailedLoads) {
    // Set before the main scene, so that the very first loads fail.
    second->hasAds = false;
    EnterMain();
    EXPECT_EQ(second->loadCount, 2);
    Wait(2 * PlacementVAdsClient::RELOAD_SECONDS);
    // Two loads at the start and two after each pause make 2 + 2 * 2 = 6. As the puppet answers
    // inside Load, retrying without a pause would give far more.
    EXPECT_EQ(second->loadCount, 6);
    second->hasAds = true;
    Wait(PlacementVAdsClient::RELOAD_SECONDS);
    EXPECT_TRUE(AdClientManager::Instance()->GetRewardAdReady());
}

TEST_F(AdClients, TheFirstClientWaitsForConsentWhichCanBeChangedLater) {
    Machine().services.consent = std::make_shared<standins::LocalConsent>(true);
    EnterMain();
    Back();
    // Going back must not get round the question: nothing is loaded until there is an answer.
    EXPECT_TRUE(first->loads.empty());
    Tap("consent_decline");
    Wait(0.1);
    // Declining is an answer too, and the five loads go out after it.
    EXPECT_EQ(first->loads.size(), 5u);

    AdConsentController& consent = *AdConsentController::Instance();
    std::vector<std::string> errors;
    EXPECT_TRUE(consent.NeedsShowPrivacyBtn());
    consent.ShowPrivacyOptionsForm([&](const std::string& error) { errors.push_back(error); });
    // While the form is open again, the earlier answer no longer counts.
    EXPECT_FALSE(consent.CanRequestAds());
    TapWhenReady("consent_accept");
    Wait(0.1);
    EXPECT_TRUE(consent.CanRequestAds());
    // The callback must have run exactly once, with an empty error.
    EXPECT_THAT(errors, ElementsAre(""));
}

}  // namespace
