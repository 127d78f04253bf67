#include "bricks/select/AdHooks.h"

#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "platform/Platform.h"
#include "platform/services/PlacementNetwork.h"
#include "services/ads/AdClientManager.h"

namespace Pellorin::Bricks {

namespace {

struct LastAds {
    /// Real time of the last accepted request; none yet.
    std::optional<double> lastAdsTime;
};

}  // namespace

void GameOverAds::OnEnable() {
    if (AdClientManager* ads = AdClientManager::Instance()) ads->ShowVideo();
}

void ShowAds::Show() {
    auto& last = RunWide<LastAds>();
    const double now = Time::UnscaledNow();
    const auto& network = Machine().services.placementNetwork;
    if ((last.lastAdsTime && now - *last.lastAdsTime < interval) || !network || !network->IsInitialized()) return;
    last.lastAdsTime = now;
}

void BricksAdsController::OnFirstFrame() {
    if (AdClientManager* ads = AdClientManager::Instance()) ads->ShowBanner();
}

}  // namespace Pellorin::Bricks
