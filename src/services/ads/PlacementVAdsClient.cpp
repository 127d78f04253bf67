/*
 * Takes the video and reward placements through loading, showing and loading again. Each network
 * callback passes through the relay, so flags and requests change on the main thread. A successful
 * start announces itself through the facade and then loads both placements.
 */
#include "services/ads/PlacementVAdsClient.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ads/MobileAdsManager.h"

namespace {

constexpr bool TEST_MODE = false;

platform::PlacementNetwork& Network() {
    return *Machine().services.placementNetwork;
}

}  // namespace

bool PlacementVAdsClient::IsInit() const {
    return Network().IsInitialized();
}

void PlacementVAdsClient::InitAds() {
    // Must come first: it fills `ids`, which supplies the game id below and which both placements
    // refer to.
    VAdsClient::InitAds();
    Network().Initialize(ids.GameId, TEST_MODE,
                         relay.Wrap(*this, [this](bool succeeded) { OnInitializationEnded(succeeded); }));
}

void PlacementVAdsClient::OnInitializationEnded(bool succeeded) {
    isInit = succeeded;
    if (!succeeded) return;
    Log::Info("[PlacementVAdsClient] Initialization is complete");
    Pellorin::MobileAdsManager::RaiseInitialized();
    Load(video);
    Load(reward);
}

void PlacementVAdsClient::Load(Placement& placement) {
    Network().Load(placement.id, relay.Wrap(*this, [this, &placement](bool loaded) {
        placement.isReady = loaded;
        // `Show` can also call `Load` while a wait is running, so a second failure must not start
        // a second wait for the same placement.
        if (!loaded && !placement.reload.IsRunning()) placement.reload = StartRoutine(ReloadSoon(&placement));
    }));
}

Routine PlacementVAdsClient::ReloadSoon(Placement* placement) {
    co_await UnscaledSeconds(RELOAD_SECONDS);
    // Forgotten first, so that a load which fails on the spot starts the next wait.
    placement->reload = {};
    Load(*placement);
}

bool PlacementVAdsClient::ShowRewardAds(Action completed, Action closeAndSkip) {
    return Show(reward, {std::move(completed), std::move(closeAndSkip)});
}

bool PlacementVAdsClient::ShowVideoAds(Action closeAndSkip) {
    // A video has no reward to tell apart, so completing and skipping both run the same action.
    return Show(video, {closeAndSkip, closeAndSkip});
}

bool PlacementVAdsClient::Show(Placement& placement, AdRequest request) {
    if (!placement.isReady) {
        Load(placement);
        return false;
    }
    // Each show has its own request, shared with its callback, so a later show cannot change whom
    // this one answers.
    const auto shownFor = std::make_shared<AdRequest>(std::move(request));
    Network().Show(placement.id, relay.Wrap(*this, [this, &placement, shownFor](ShowResult result) {
        if (result == ShowResult::Failed) return shownFor->Close();
        if (&placement == &video) isVideoReady = false;
        result == ShowResult::Completed ? shownFor->Grant() : shownFor->Close();
        Load(placement);
    }));
    return true;
}
