#pragma once

#include <array>
#include <memory>

#include "platform/services/AdUnitNetwork.h"
#include "services/ads/AdRequest.h"
#include "services/ads/MainThreadRelay.h"
#include "services/ads/VAdsClient.h"

class AdConsentController;

/// The client of the first network. It starts once consent allows, and loads five rewarded ads, each good for one show.
class AdUnitVAdsClient final : public VAdsClient {
public:
    static constexpr int OTHER_REWARD_UNITS = 4;

    struct Settings {
        PlatformIds ids;
        std::array<std::string, OTHER_REWARD_UNITS> otherRewardADIds;
        /// Developers' phones.
        std::vector<std::string> testDeviceIds;
    };

    AdUnitVAdsClient(Settings settings, AdConsentController& consentController);

    void InitAds() override;
    bool IsBannerReady() const override { return bannerView != nullptr; }
    void ShowBannerAds() override;
    void HideBannerAds() override;
    bool IsRewadReady() const override;
    bool ShowRewardAds(Action completed, Action closeAndSkip) override;
    bool IsVideoReady() const override { return interstitialAd && interstitialAd->CanShow(); }
    bool ShowVideoAds(Action closeAndSkip) override;
    float BannerHeight() const override;
    int BannerPosition() const override { return BOTTOM; }

    // For wiring by hand while testing with a real network. The app registers and calls none of these.
    void HandleInitialized();
    void HandleBannerAppeared();
    void HandleVideoLoaded() { isVideoReady = true; }
    void HandleVideoFailToLoad();
    void HandleVideoClosed() { request->Close(); }
    void HandleRewardLoaded() { isRewardReady = true; }
    void HandleRewardFailToLoad();
    void HandleRewardEarned() { request->Grant(); }
    void OpenAdInspector();
    void OpenPrivacyOptions();

private:
    using Ad = std::shared_ptr<platform::FullScreenAd>;

    static constexpr int BOTTOM = 1;

    void OnConsentGathered(const std::string& error);
    void StartNetwork();
    void OnNetworkStarted(const platform::AdUnitNetwork::Status& status);
    void LoadAllFormats();
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedUnits();
    Ad FirstShowableRewardedAd() const;
    Action Ending(void (AdRequest::*end)()) const;

    Settings settings;
    AdConsentController& consentController;
    MainThreadRelay relay;
    std::unique_ptr<platform::BannerView> bannerView;
    Ad interstitialAd;
    /// The main unit's, then the further units'.
    std::array<Ad, 1 + OTHER_REWARD_UNITS> rewardedAds;
    /// The latest. Each ad keeps the request that it was shown for, so a late notification cannot end another.
    std::shared_ptr<AdRequest> request = std::make_shared<AdRequest>();
};
