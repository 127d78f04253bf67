#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "framework/AdFacade.h"
#include "framework/save/SaveableManager.h"
#include "services/ads/facade/AdManager.h"

namespace Pellorin {

class AdFramework;

/// What screens and popups ask for ads: a thin layer over `AdClientManager`.
class MobileAdsManager final : public SaveableManager<MobileAdsManager>, public IAdFacade {
public:
    enum class ConsentType { Unknown, Personalized, NonPersonalized };
    enum class UserLocation { Unknown, InEEA, NotInEEA };

    using AdEvent = Event<>;
    using RewardAdGrantedEvent = Event<const std::string& /*id*/, double /*amount*/>;

    static constexpr std::string_view LogTag = "MobileAdsManager";

    bool IsInitialized() const override;
    bool AreAdsEnabled() const { return true; }
    bool AreBannerAdsEnabled() const override { return true; }
    bool AreInterstitialAdsEnabled() const { return true; }
    bool AreRewardAdsEnabled() const { return RewardADGetReady(); }
    bool RewardADGetReady() const;
    bool InterstitialADGetReady() const;
    bool AdsRemoved() const { return adsRemoved; }
    bool DontRemoveRewardAds() const { return dontRemoveRewardAds; }
    ConsentType ConsentStatus() const { return consentStatus; }
    static std::string NameOf(ConsentType consent);
    static int& BannerCount();

    void ShowBannerAd() override;
    void HideBannerAd() override {}
    /// Calls `onClosed` at once.
    bool ShowInterstitialAd(const Action& onClosed);
    void ShowInterstitialAd() {}
    void RemoveInterstitialCloseCallBack() { onInterstitialAdClosedCallback = {}; }
    /// `AdClientManager::ShowReward`, with the closed callback first. Only the callbacks tell the outcome.
    bool ShowRewardAd(Action onClosed, Action onGranted);
    void ShowRewardAd() {}

    /// The handlers, consent popup and retries that the app does not start. Made on first use.
    AdFramework& Framework();
    /// 0 for non-personalised ads, 1 for personalised ones.
    void SetConsentStatus(int status);
    void SetConsentStatus(ConsentType consent);
    void RemoveAds();

    std::string SaveId() const override { return "mobile_ads_manager"; }
    Json Save() override;

    /// Raises `OnInitialized`, in a scene that has a facade.
    static void RaiseInitialized();

    /// The second ad network has started.
    AdEvent OnInitialized;
    AdEvent OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdShown, OnBannerAdHidden;
    AdEvent OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad;
    AdEvent OnInterstitialAdShowing, OnInterstitialAdShown, OnInterstitialAdClosed;
    AdEvent OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad;
    AdEvent OnRewardAdShowing, OnRewardAdShown, OnRewardAdClosed;
    RewardAdGrantedEvent OnRewardAdGranted;
    AdEvent OnAdsRemoved;

private:
    friend class AdFramework;

    void OnCreate() override;
    void OnDestroy() override;
    void LoadSaveData(bool exists, const Json& saveData) override;
    void ListenToBridge();
    void AnnounceToScreens();

    bool dontRemoveRewardAds = true;
    bool isAdsInitialized = false;
    bool adsRemoved = false;
    ConsentType consentStatus = ConsentType::Unknown;
    AdEvent onInterstitialAdClosedCallback;
    AdEvent onRewardAdClosedCallback;
    RewardAdGrantedEvent onRewardGrantedCallback;
    com::vornel::ad::AdManager adManager;
};

}  // namespace Pellorin
