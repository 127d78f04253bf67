/*
 * Connects the bricks screens to the ad services and the web browser. The game-over view and the
 * first frame of the controller ask AdClientManager for a video and a banner, while placements and
 * the controller's own banner go straight to the platform's networks. A manager or network that is
 * absent turns the request into a quiet no-op. Network answers pass through MainThreadRelay
 * together with an owner, whose life bounds the callback.
 */
#include "bricks/select/AdHooks.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/services/AdUnitNetwork.h"
#include "platform/services/PlacementNetwork.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/MainThreadRelay.h"

namespace Pellorin::Bricks {

namespace {

// Held through RunWide and not in ShowAds, so the time is not tied to one component.
struct LastAds {
    /// Real time of the last accepted request; none yet.
    std::optional<double> lastAdsTime;
};

}  // namespace

// The callback keeps a bare `this`, and only the owner's life guards it. Pass an owner that does
// not outlive this listener, normally the component that is the listener.
void AdShowListener::ShowPlacement(const Tracked& owner, const std::string& placementId) {
    const auto& network = Machine().services.placementNetwork;
    if (!network) return;
    using Result = platform::PlacementNetwork::ShowResult;
    // The network may answer on any thread; the listener hears it on the main one.
    network->Show(placementId, MainThreadRelay().Wrap(owner, [this, placementId](Result result) {
        if (result == Result::Failed) {
            OnShowFailure(placementId, "The ad could not be shown");
            return;
        }
        // The network gives a single answer, so the start is reported together with the end, not
        // when the ad appears. A result that is neither Failed nor Completed still counts as
        // shown, with `completed` false.
        OnShowStart(placementId);
        OnShowComplete(placementId, result == Result::Completed);
    }));
}

void GameOverAds::OnEnable() {
    if (AdClientManager* ads = AdClientManager::Instance()) ads->ShowVideo();
}

void ShowAds::Show() {
    auto& last = RunWide<LastAds>();
    // Real time, because the game's time scale is set to 0 while it is held.
    const double now = Time::UnscaledNow();
    const auto& network = Machine().services.placementNetwork;
    // The first request has no earlier time to wait for. With an interval of 30 and a request
    // accepted at 100, one at 129 is refused and one at 130 passes. A refused request leaves the
    // stored time alone, so repeated tries do not lengthen the wait.
    if ((last.lastAdsTime && now - *last.lastAdsTime < interval) || !network || !network->IsInitialized()) return;
    last.lastAdsTime = now;
}

BricksAdsController::Settings BricksAdsController::Settings::Load() {
    const Config config = Config::Load("bricks/ads");
    const Config gameIds = config["gameIds"];
    return {.iOSGameId = gameIds["ios"].String(),
            .androidGameId = gameIds["android"].String(),
            .otherGameId = gameIds["other"].String(),
            .bannerUnitId = config["bannerUnitId"].String(),
            .testDeviceId = config["testDeviceId"].String()};
}

BricksAdsController::BricksAdsController(Settings settings) : settings(std::move(settings)) {}

// Defined here because the header only declares BannerView, and the unique_ptr needs the complete
// type to delete it.
BricksAdsController::~BricksAdsController() = default;

void BricksAdsController::OnFirstFrame() {
    if (AdClientManager* ads = AdClientManager::Instance()) ads->ShowBanner();
}

void BricksAdsController::StartNetwork() {
    const auto& network = Machine().services.adUnitNetwork;
    if (!network) return;
    // Configured before Initialize, so the test devices are already set when the network starts.
    network->Configure({.testDeviceIds = {platform::AdUnitNetwork::SIMULATOR_DEVICE_ID, settings.testDeviceId}});
    network->Initialize(MainThreadRelay().Wrap(*this, [](const platform::AdUnitNetwork::Status& status) {
        if (status) Log::Info("Initialization complete.");
    }));
}

void BricksAdsController::RequestBannerAd() {
    const auto& network = Machine().services.adUnitNetwork;
    if (!network) return;
    // The old banner goes before the new one is made, so the controller does not hold two at once.
    // If CreateBanner then returns null, HasBanner is false.
    DestroyBannerAd();
    bannerView = network->CreateBanner(settings.bannerUnitId, CreateAdRequest());
    if (bannerView) bannerView->Load();
}

platform::AdEvents BricksAdsController::CreateAdRequest() {
    const MainThreadRelay relay;
    return {.onFailed = relay.Wrap(*this, [this](const std::string& error) { HandleAdFailedToLoad(error); }),
            .onClicked = relay.Wrap(*this, [this] { HandleAdClicked(); }),
            .onOpened = relay.Wrap(*this, [this] { HandleAdOpened(); }),
            .onClosed = relay.Wrap(*this, [this] { HandleAdClosed(); })};
}

void BricksAdsController::DestroyBannerAd() {
    bannerView.reset();
}

void OpenUrlButton::OnFirstFrame() {
    // Looked up on the first frame and not in the constructor, so the Button may be added to the
    // node after this component.
    Button* button = GetNode().Get<Button>();
    if (!button) return;
    button->onClick.Subscribe(*this, [this] {
        if (!Machine().desktop->OpenUrl(url)) Log::Warning("[OpenUrlButton] \"{}\" could not be opened", url);
    });
}

}  // namespace Pellorin::Bricks
