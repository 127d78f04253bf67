/*
 * Serves banner, interstitial and rewarded ads from one ad network. InitAds configures the network
 * and gathers consent; once ads are allowed, StartNetwork initializes it, and OnNetworkStarted
 * loads every format. Loaded ads wait in members until a show call uses them. Each rewarded or
 * interstitial show creates an AdRequest, to which the ad's events report back. Network callbacks
 * that touch this object go through the relay, while those that only log do not.
 */
#include "services/ads/AdUnitVAdsClient.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/screen/ScreenManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/services/ConsentService.h"
#include "services/ads/AdConsentController.h"
#include "services/ads/MobileAdsManager.h"

namespace {

using platform::AdEvents;

platform::AdUnitNetwork& Network() {
    return *Machine().services.adUnitNetwork;
}

/// Handlers that only log, which any thread may do.
AdEvents LoggingEvents(std::string_view subject) {
    // The handlers keep views, not copies, of both texts and run long after this function returns,
    // so pass string literals. onFailed is left for the caller to set.
    const auto logs = [subject](std::string_view what) { return [=] { Log::Info("{} {}", subject, what); }; };
    return {.onImpression = logs("recorded an impression."),
            .onClicked = logs("was clicked."),
            .onOpened = logs("full screen content opened."),
            .onClosed = logs("full screen content closed.")};
}

/// Logs how the load of an "Interstitial" or "Rewarded" ad ended, and returns whether it brought one.
bool CheckLoad(std::string_view format, const platform::FullScreenAd* ad, const std::string& error) {
    // An error outweighs an ad: if both arrive, the load counts as failed.
    if (!error.empty()) {
        Log::Warning("{} ad failed to load an ad with error : {}", format, error);
    } else if (!ad) {
        Log::Error("Unexpected error: {} load event fired with null ad and null error.", format);
    } else {
        Log::Info("{} ad loaded with response : {}", format, ad->ResponseInfo());
    }
    return ad && error.empty();
}

}  // namespace

// The base class is initialized before the members, so settings.ids is read before the move
// empties settings.
AdUnitVAdsClient::AdUnitVAdsClient(Settings settings, AdConsentController& consentController)
    : VAdsClient(settings.ids), settings(std::move(settings)), consentController(consentController) {}

void AdUnitVAdsClient::InitAds() {
    Log::Info("[AdUnitVAdsClient] Starting");
    VAdsClient::InitAds();
    std::vector<std::string> testDeviceIds = settings.testDeviceIds;
    // Works on a copy, so the simulator's id is not added to the stored settings.
    testDeviceIds.insert(testDeviceIds.begin(), platform::AdUnitNetwork::SIMULATOR_DEVICE_ID);
    Network().Configure({.pauseAppDuringAds = true, .testDeviceIds = std::move(testDeviceIds)});

    // If ads are already allowed, the network starts without waiting for the consent round, which
    // follows in either case.
    if (consentController.CanRequestAds()) {
        Log::Info("_consentController.CanRequestAds True");
        StartNetwork();
    }
    Log::Info("[AdUnitVAdsClient] Gathering consent");
    consentController.GatherConsent(Bind(*this, &AdUnitVAdsClient::OnConsentGathered));
}

void AdUnitVAdsClient::OnConsentGathered(const std::string& error) {
    if (error.empty()) {
        Log::Info("[AdUnitVAdsClient] Consent status: {}", Machine().services.consent->StatusName());
    } else {
        Log::Error("Failed to gather consent with error: {}", error);
    }
    // Checked even after an error, because a failed round does not by itself mean that ads are
    // forbidden.
    if (consentController.CanRequestAds()) StartNetwork();
}

void AdUnitVAdsClient::StartNetwork() {
    // InitAds and OnConsentGathered both lead here; once the network has reported success, further
    // calls do nothing.
    if (isInit) return;
    Log::Info("[AdUnitVAdsClient] Initializing the network");
    Network().Initialize(relay.Wrap(*this, [this](const auto& status) { OnNetworkStarted(status); }));
}

void AdUnitVAdsClient::OnNetworkStarted(const platform::AdUnitNetwork::Status& status) {
    // An empty status means failure. Nothing is loaded, and isInit stays false so that a later
    // StartNetwork can try again.
    if (!status) {
        isInit = false;
        return Log::Error("[AdUnitVAdsClient] The network could not be initialized");
    }
    for (const auto& adapter : *status) Log::Info("Adapter {} is {}", adapter.name, adapter.state);
    LoadAllFormats();
    Log::Info("[AdUnitVAdsClient] Initialization is complete");
    // Says that the network runs and the loads were requested, not that any ad has arrived.
    isInit = true;
}

void AdUnitVAdsClient::LoadAllFormats() {
    LoadBanner();
    LoadInterstitial();
    LoadRewardedUnits();
}

void AdUnitVAdsClient::LoadBanner() {
    AdEvents events = LoggingEvents("Banner view");
    events.onFailed = [](auto error) { Log::Error("Banner view failed to load an ad with error : {}", error); };
    events.onPaid = [](double value, auto currency) { Log::Info("Banner view paid {} {}.", value, currency); };
    // Lets go of the old view before the new one is created, so the two do not exist side by side.
    bannerView.reset();
    bannerView = Network().CreateBanner(ids.BannerId, std::move(events));
    bannerView->Load();
}

void AdUnitVAdsClient::LoadInterstitial() {
    isVideoReady = false;
    Network().LoadInterstitial(ids.VideoId, relay.Wrap(*this, [this](const Ad& ad, const std::string& error) {
        if (CheckLoad("Interstitial", ad.get(), error)) interstitialAd = ad;
    }));
}

void AdUnitVAdsClient::LoadRewardedUnits() {
    // Holds back rewarded ads, even ones still in their slots, until a unit of this round has
    // loaded.
    isRewardReady = false;
    for (std::size_t unit = 0; unit < rewardedAds.size(); ++unit) {
        // Unit 0 has its own id and the others are shifted by one, so unit 2 reads
        // otherRewardADIds[1]. The settings must list at least one id fewer than there are slots,
        // or at() throws.
        const std::string& unitId = unit == 0 ? ids.RewardId : settings.otherRewardADIds.at(unit - 1);
        Network().LoadRewarded(unitId, relay.Wrap(*this, [this, unit](const Ad& ad, const std::string& error) {
            if (!CheckLoad("Rewarded", ad.get(), error)) return;
            // One loaded unit is enough. Each result goes to its own slot, so the order in which
            // loads finish does not matter.
            isRewardReady = true;
            rewardedAds.at(unit) = ad;
        }));
    }
}

AdUnitVAdsClient::Ad AdUnitVAdsClient::FirstShowableRewardedAd() const {
    // Slot order is the priority. A loaded ad may no longer be showable, hence the CanShow test;
    // the result is null when none qualifies.
    const auto found = std::ranges::find_if(rewardedAds, [](const Ad& ad) { return ad && ad->CanShow(); });
    return found == rewardedAds.end() ? nullptr : *found;
}

bool AdUnitVAdsClient::IsRewadReady() const {
    return isRewardReady && FirstShowableRewardedAd();
}

Action AdUnitVAdsClient::Ending(void (AdRequest::*end)()) const {
    // Captures the request current at this moment, so call it after `request` is set. A late event
    // from an earlier ad then ends its own request and not the newer one.
    return relay.Wrap(*this, [shownFor = request, end] { std::invoke(end, *shownFor); });
}

bool AdUnitVAdsClient::ShowRewardAds(Action completed, Action closeAndSkip) {
    // An empty first slot starts a new load of all units and refuses this request. On false
    // neither callback has been called, so the caller must try elsewhere or end the request
    // itself.
    if (!rewardedAds.front()) {
        LoadRewardedUnits();
        return false;
    }
    if (!IsRewadReady()) return false;
    request = std::make_shared<AdRequest>(std::move(completed), std::move(closeAndSkip));
    const Action close = Ending(&AdRequest::Close);
    // A failure to show counts as closing. When a reward is earned and the ad then closes, Grant
    // comes first and empties the request, so the later Close calls nothing.
    FirstShowableRewardedAd()->Show({.onFailed = [close](const std::string&) { close(); },
                                     .onClosed = close,
                                     .onRewardEarned = Ending(&AdRequest::Grant)});
    return true;
}

bool AdUnitVAdsClient::ShowVideoAds(Action closeAndSkip) {
    request = std::make_shared<AdRequest>(Action(), std::move(closeAndSkip));
    if (!interstitialAd) return false;
    AdEvents events = LoggingEvents("Interstitial ad");
    events.onFailed = [](auto error) {
        Log::Warning("Interstitial ad failed to open full screen content with error : {}", error);
    };
    // The capture copies the logging handler before the assignment replaces it, so closing is
    // still logged.
    events.onClosed = [logClosing = events.onClosed, close = Ending(&AdRequest::Close)] {
        logClosing();
        close();
    };
    if (isVideoReady && interstitialAd->CanShow()) interstitialAd->Show(std::move(events));
    return true;
}

void AdUnitVAdsClient::ShowBannerAds() {
    if (!bannerView) return;
    bannerView->Load();
    bannerView->SetVisible(true);
}

void AdUnitVAdsClient::HideBannerAds() {
    if (bannerView) bannerView->SetVisible(false);
}

float AdUnitVAdsClient::BannerHeight() const {
    // Without a banner, a temporary one with no handlers is created just to be measured.
    return bannerView ? bannerView->HeightInPixels() : Network().CreateBanner(ids.BannerId, {})->HeightInPixels();
}

void AdUnitVAdsClient::HandleInitialized() {
    Pellorin::MobileAdsManager::RaiseInitialized();
    LoadAllFormats();
}

void AdUnitVAdsClient::HandleBannerAppeared() {
    const bool inMain = Engine::Current().SceneName() == "Main";
    // The screen manager is consulted only in the "Main" scene; in any other scene the banner is
    // hidden.
    const std::string screen = inMain ? Pellorin::ScreenManager::Instance()->CurrentScreenId() : "";
    if (screen != "game" && screen != "flower") return HideBannerAds();
    Log::Info("Screen at game or flower");
}

void AdUnitVAdsClient::HandleVideoFailToLoad() {
    isVideoReady = false;
    Log::Info("HandleVideoFailToLoad _isVideoReady False");
}

void AdUnitVAdsClient::HandleRewardFailToLoad() {
    // Blocks ShowRewardAds even if some slots still hold ads, until a later load succeeds.
    isRewardReady = false;
    Log::Info("HandleRewardFailToLoad _isRewardReady False");
}

void AdUnitVAdsClient::OpenAdInspector() {
    Log::Info("[AdUnitVAdsClient] Opening the ad inspector");
    Network().OpenAdInspector([](auto error) { Log::Info("[AdUnitVAdsClient] The ad inspector closed. {}", error); });
}

void AdUnitVAdsClient::OpenPrivacyOptions() {
    // This handler only logs; the controller has already shown any error to the player.
    consentController.ShowPrivacyOptionsForm(
        [](const std::string& error) { Log::Info("[AdUnitVAdsClient] The privacy options closed. {}", error); });
}
