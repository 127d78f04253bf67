/*
 * Declares an ad network that owns no ads or cards of its own: both kinds of load end in one
 * delivery step, and the presenter plays the ads and times the callbacks.
 */
#pragma once

#include "platform/services/AdUnitNetwork.h"

namespace standins {

class AdPresenter;

/// The first network. Its full-screen ads are the presenter's, and its banners show nothing.
class LocalAdUnitNetwork final : public platform::AdUnitNetwork {
public:
    explicit LocalAdUnitNetwork(AdPresenter& presenter) : presenter(presenter) {}

    void Configure(const Configuration&) override {}
    void Initialize(std::function<void(Status)> onComplete) override;
    std::unique_ptr<platform::BannerView> CreateBanner(const std::string& unitId, platform::AdEvents events) override;
    void LoadInterstitial(const std::string& unitId, Loaded onLoaded) override;
    void LoadRewarded(const std::string& unitId, Loaded onLoaded) override;
    void OpenAdInspector(std::function<void(std::string error)> onClosed) override;

private:
    // Reports `ad` or, when there are none to be had, null and a reason.
    void Deliver(std::shared_ptr<platform::FullScreenAd> ad, Loaded onLoaded);

    // Not owned. It must outlive this network and also the ads handed out, which refer to it
    // themselves.
    AdPresenter& presenter;
};

}  // namespace standins
