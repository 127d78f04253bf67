/*
 * Turns requests for ads into calls on the `AdClientManager` singleton, and keeps two saved facts:
 * whether ads were removed and which consent was given. On creation it sets up the save,
 * subscribes to the bridge, and then publishes itself in a run-wide slot, to which it forwards its
 * start-up and removal events. Consent takes another way, through an `AdFramework` component on
 * the same node.
 */
#include "services/ads/MobileAdsManager.h"

#include "platform/Json.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/facade/AdFramework.h"
#include "services/console/GameDebugManager.h"

namespace Pellorin {
namespace {

constexpr double BRIDGE_REWARD_HINTS = 3;

struct BannerCounter {
    int count = 0;
};

AdClientManager& Clients() {
    return *AdClientManager::GetInstance();
}

}  // namespace

void MobileAdsManager::OnCreate() {
    SaveableManager::OnCreate();
    InitSave();
    ListenToBridge();
    AnnounceToScreens();
    isAdsInitialized = true;
}

void MobileAdsManager::OnDestroy() {
    SaveableManager::OnDestroy();
    // The count is run-wide and would outlive this object. Left above zero, it would keep
    // `ShowBannerAd` from showing anything later.
    BannerCount() = 0;
}

void MobileAdsManager::ListenToBridge() {
    adManager.AddRewardCompletedHandler(*this, [this] { onRewardGrantedCallback.Raise("hints", BRIDGE_REWARD_HINTS); });
    adManager.AddRewardSkipedHandler(*this, [this] {
        onRewardAdClosedCallback.Raise();
        OnRewardAdClosed.Raise();
    });
    adManager.AddInterstitialAdCompletedHandler(*this, [this] { onInterstitialAdClosedCallback.Raise(); });
}

void MobileAdsManager::AnnounceToScreens() {
    auto& slot = RunWide<AdFacadeSlot>();
    slot.Fill(*this);
    OnInitialized.Subscribe(*this, [&slot] { slot.onInitialized.Raise(); });
    OnAdsRemoved.Subscribe(*this, [&slot] { slot.onAdsRemoved.Raise(); });
}

void MobileAdsManager::RaiseInitialized() {
    // The network may finish starting when no facade exists, and then the event is dropped.
    if (Exists()) Instance()->OnInitialized.Raise();
}

bool MobileAdsManager::IsInitialized() const {
    return Clients().GetAdInit();
}

bool MobileAdsManager::RewardADGetReady() const {
    return Clients().GetRewardAdReady();
}

bool MobileAdsManager::InterstitialADGetReady() const {
    return Clients().GetVideoAdReady();
}

std::string MobileAdsManager::NameOf(ConsentType consent) {
    switch (consent) {
        case ConsentType::Unknown: return "Unknown";
        case ConsentType::Personalized: return "Personalized";
        case ConsentType::NonPersonalized: return "NonPersonalized";
    }
    // Reached only by a value outside the enum, which `LoadSaveData` can produce because it casts
    // the saved integer unchecked: a saved 7 is named "7".
    return std::to_string(static_cast<int>(consent));
}

int& MobileAdsManager::BannerCount() {
    return RunWide<BannerCounter>().count;
}

void MobileAdsManager::ShowBannerAd() {
    Log::Info("ShowBannerAd {}", BannerCount());
    if (BannerCount() <= 0 && IsInitialized()) Clients().ShowBanner();
}

bool MobileAdsManager::ShowInterstitialAd(const Action& onClosed) {
    Clients().ShowVideo(onClosed);
    return true;
}

bool MobileAdsManager::ShowRewardAd(Action onClosed, Action onGranted) {
    // The order turns round here: `ShowReward` takes the granted callback first. Both have the
    // same type, so the compiler would not notice a swap.
    Clients().ShowReward(std::move(onGranted), std::move(onClosed));
    return true;
}

AdFramework& MobileAdsManager::Framework() {
    auto* framework = GetNode().Get<AdFramework>();
    return framework ? *framework : GetNode().Add<AdFramework>(*this);
}

void MobileAdsManager::SetConsentStatus(int status) {
    // The argument is not the enum's own number. A plain cast would turn 0 into `Unknown`, while 0
    // has to become `NonPersonalized`, whose value is 2.
    if (status == 0) return SetConsentStatus(ConsentType::NonPersonalized);
    if (status == 1) return SetConsentStatus(ConsentType::Personalized);
    GameDebugManager::LogError(
        LogTag,
        fmt::format("Invalid constent status: {}. Must be either 0 (non-personalized) or 1 (personalized)", status));
}

void MobileAdsManager::SetConsentStatus(ConsentType consent) {
    GameDebugManager::Log(LogTag, "Setting consent status to: " + NameOf(consent));
    // Stored before the call below, because `InitializeAds` reads it to decide whether it may go
    // on.
    consentStatus = consent;
    Framework().InitializeAds();
}

void MobileAdsManager::RemoveAds() {
    // A repeated call ends here, so `OnAdsRemoved` is raised only on the change from false to
    // true.
    if (adsRemoved) return GameDebugManager::Log(LogTag, "RemoveAds: Ads already removed");
    GameDebugManager::Log(LogTag, "Removing ads");
    adsRemoved = true;
    OnAdsRemoved.Raise();
}

Json MobileAdsManager::Save() {
    return Json::Object({{"ads_removed", adsRemoved}, {"consent_status", consentStatus}});
}

void MobileAdsManager::LoadSaveData(bool /*exists*/, const Json& saveData) {
    adsRemoved = saveData["ads_removed"].AsBool();
    consentStatus = static_cast<ConsentType>(saveData["consent_status"].AsInt());
}

}  // namespace Pellorin
