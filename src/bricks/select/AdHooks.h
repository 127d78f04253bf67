#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace platform {
class BannerView;
struct AdEvents;
}  // namespace platform

namespace Pellorin::Bricks {

/// What the second ad network reports about an ad that it shows. Each notification does nothing unless overridden.
class AdShowListener {
public:
    virtual ~AdShowListener() = default;

    virtual void OnShowFailure(const std::string& /*placementId*/, const std::string& /*message*/) {}
    virtual void OnShowStart(const std::string& /*placementId*/) {}
    virtual void OnShowClick(const std::string& /*placementId*/) {}
    virtual void OnShowComplete(const std::string& /*placementId*/, bool /*completed*/) {}

    /// Shows a placement of the second network, if there is one, with this listener hearing how it ends. Nothing is
    /// heard once `owner` is gone.
    void ShowPlacement(const Tracked& owner, const std::string& placementId);
};

/// On the game-over view: asks for an interstitial each time the view shows. Nothing waits for it.
class GameOverAds final : public Component, public AdShowListener {
private:
    void OnEnable() override;
};

/// Keeps ad requests apart by a least interval of real time. It shows no ad itself.
class ShowAds final : public Component {
public:
    float interval = 30;

    void Show();
};

/// Asks for the banner while the bricks game is shown. The rest, a start of the first network for test devices and
/// a banner of its own, is there for a build that shows its own banner; the game does not call it.
class BricksAdsController final : public Component {
public:
    /// From config/bricks/ads.json.
    struct Settings {
        std::string iOSGameId;
        std::string androidGameId;
        std::string otherGameId;
        std::string bannerUnitId;
        /// The one developer phone that gets test ads, besides the simulator.
        std::string testDeviceId;

        static Settings Load();
    };

    explicit BricksAdsController(Settings settings);
    ~BricksAdsController() override;

    /// The banner's life; nothing raises them.
    Event<> OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdFailedToShowEvent, OnUserEarnedRewardEvent,
        OnAdClosedEvent;

    const std::string& GameId() const { return settings.androidGameId; }
    /// Starts the first network with the test devices, and logs "Initialization complete." once it is ready.
    void StartNetwork();
    /// Replaces the banner by a new one as wide as the screen along its lower edge, and loads it.
    void RequestBannerAd();
    /// What the banner reports, heard on the main thread.
    platform::AdEvents CreateAdRequest();
    void DestroyBannerAd();
    bool HasBanner() const { return bannerView != nullptr; }

    void HandleAdFailedToLoad(const std::string& /*error*/) {}
    void HandleAdOpened() {}
    void HandleAdClicked() {}
    void HandleAdClosed() {}

private:
    void OnFirstFrame() override;
    void OnDestroy() override { DestroyBannerAd(); }

    Settings settings;
    std::unique_ptr<platform::BannerView> bannerView;
};

/// A panel with no behaviour of its own.
class MoreGamePanel final : public Component {};

/// Makes the button on its node open a web address in the browser.
class OpenUrlButton final : public Component {
public:
    explicit OpenUrlButton(std::string url) : url(std::move(url)) {}

    const std::string& Url() const { return url; }

private:
    void OnFirstFrame() override;

    std::string url;
};

}  // namespace Pellorin::Bricks
