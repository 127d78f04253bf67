/*
 * Trades one rewarded ad for the removal through `AdClientManager`. `RemoveTodayAds` only asks for
 * the ad, and the removal is recorded in `OnGranted`; closing the ad without a grant leaves just a
 * log line.
 */
#include "services/ads/RemoveAdsPopup.h"

#include "engine/ui/Button.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"
#include "platform/Log.h"
#include "services/ads/AdClientManager.h"

void RemoveAdsPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    // Hidden if today's removal is already in force, so nobody watches an ad for nothing.
    view.removeButton->SetActive(!AdClientManager::GetInstance()->TodayIsRemove());
}

void RemoveAdsPopup::RemoveTodayAds() {
    Log::Info("RemoveTodayAds");
    AdClientManager& ads = *AdClientManager::GetInstance();
    if (!ads.GetRewardAdReady()) {
        Log::Info("RemoveTodayAds not ready");
        // Without a loaded ad the player gets a message, and neither callback is registered.
        return Toast::Instance()->ShowToast(Localize("NO_AD_TIPS"), Toast::ToastType::WarningText);
    }
    Log::Info("RemoveTodayAds ready");
    ads.ShowReward(Bind(*this, &RemoveAdsPopup::OnGranted), [] { Log::Info("ad close"); });
}

void RemoveAdsPopup::OnGranted() {
    view.removeButton->SetActive(false);
    const bool isChinese = LocalizationManager::GetInstance().Language() == LocalizationManager::chinese;
    Toast::Instance()->ShowToast(isChinese ? "移除广告成功。" : "Automatic pop-up ads removed successfully.",
                                 Toast::ToastType::WarningText);
    AdClientManager::GetInstance()->RemoveTodayAds();
    Hide(false);
}
