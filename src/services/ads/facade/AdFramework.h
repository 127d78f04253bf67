#pragma once

#include <map>
#include <memory>

#include "platform/services/WebClient.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/facade/AdNetworkHandler.h"

namespace Pellorin {

/// The facade's own way to ads, with a network handler for each format. The app never starts it: its ads come from
/// `AdClientManager`.
class AdFramework final : public Component {
public:
    explicit AdFramework(MobileAdsManager& facade) : facade(facade) {}

    /// Waits for a connection, finds out whether consent is needed here, and initialises the ads.
    void Start() { StartRoutine(StartUp()); }
    void InitializeAds();

    /// Null until the ads are initialised, and for a format without a network.
    AdNetworkHandler* Handler(AdFormat format) const { return handlers.at(static_cast<std::size_t>(format)); }
    float BannerHeight() const;
    int BannerPosition() const;

private:
    using Response = platform::WebClient::Response;

    Routine StartUp();
    Routine Fetch(std::string url, Response* response);
    void ReadLocation(const Response& response);
    bool IsConsentMissing() const;
    void SetUp(AdFormat format);
    AdNetworkHandler* HandlerOfNetwork(const std::string& networkId);
    void OnNotice(AdFormat format, AdNetworkHandler::Notice notice);

    MobileAdsManager& facade;
    MobileAdsManager::UserLocation userLocation = MobileAdsManager::UserLocation::Unknown;
    std::map<std::string, std::unique_ptr<AdNetworkHandler>> networkHandlers;
    // By `AdFormat`.
    std::array<AdNetworkHandler*, 3> handlers{};
    std::array<RoutineHandle, 3> retryRoutines;
};

}  // namespace Pellorin
