#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What an ad reports about itself. Any of these may be left empty.
struct AdEvents {
    std::function<void(std::string error)> onFailed{};
    std::function<void(double value, std::string currency)> onPaid{};
    std::function<void()> onImpression{};
    std::function<void()> onClicked{};
    std::function<void()> onOpened{};
    std::function<void()> onClosed{};
    std::function<void()> onRewardEarned{};
};

/// A loaded interstitial or rewarded ad. It can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual std::string ResponseInfo() const = 0;
    virtual bool CanShow() const = 0;
    virtual void Show(AdEvents events) = 0;
};

/// A banner as wide as the screen, along its lower edge.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual float HeightInPixels() const = 0;
};

/// The first ad network, which hands out one object for each ad. It may call back on any thread.
class AdUnitNetwork {
public:
    struct Configuration {
        bool pauseAppDuringAds = false;
        std::vector<std::string> testDeviceIds;
    };

    struct Adapter {
        std::string name;
        std::string state;
    };

    /// Nothing when the network could not start.
    using Status = std::optional<std::vector<Adapter>>;
    /// The error is empty when there was none.
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

    static constexpr const char* SIMULATOR_DEVICE_ID = "SIMULATOR";

    virtual ~AdUnitNetwork() = default;

    virtual void Configure(const Configuration& configuration) = 0;
    virtual void Initialize(std::function<void(Status)> onComplete) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdEvents events) = 0;
    virtual void LoadInterstitial(const std::string& unitId, Loaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, Loaded onLoaded) = 0;
    virtual void OpenAdInspector(std::function<void(std::string error)> onClosed) = 0;
};

}  // namespace platform
