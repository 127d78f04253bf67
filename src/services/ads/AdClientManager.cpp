/*
 * Passes each request for a rewarded ad to the ad clients in order until one accepts it, and
 * answers the state queries by asking the same list. The first instance registers itself for the
 * whole run and starts the clients; later ones destroy themselves.
 */
#include "services/ads/AdClientManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/toast/Toast.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "services/ads/VAdsClient.h"

namespace {

constexpr std::string_view AD_FREE_DAY_KEY = "removeDate";

struct Slot {
    Handle<AdClientManager> instance;
};

Action WhileSceneLasts(Action callback) {
    // An empty callback stays empty, so the later checks for a missing one still work.
    return callback ? Guard(Engine::Current().SceneRoot(), std::move(callback)) : Action();
}

}  // namespace

AdClientManager* AdClientManager::GetInstance() {
    return RunWide<Slot>().instance.Get();
}

void AdClientManager::OnCreate() {
    // Must come before the clients are started, so that a duplicate neither replaces the
    // registered instance nor initializes its own clients.
    if (GetInstance()) return Destroy();
    GetNode().SetParent(Engine::Current().PersistentRoot());
    RunWide<Slot>().instance = this;
    for (VAdsClient* client : vAdsClients) client->InitAds();
}

bool AdClientManager::GetAdInit() const {
    return std::ranges::any_of(vAdsClients, &VAdsClient::IsInit);
}

bool AdClientManager::GetRewardAdReady() const {
    return std::ranges::any_of(vAdsClients, &VAdsClient::IsRewadReady);
}

bool AdClientManager::GetVideoAdReady() const {
    return std::ranges::any_of(vAdsClients, &VAdsClient::IsVideoReady);
}

void AdClientManager::ShowReward(Action onGranted, Action onClosed) {
    onGranted = WhileSceneLasts(std::move(onGranted));
    onClosed = WhileSceneLasts(std::move(onClosed));
    int position = 0;
    for (VAdsClient* client : vAdsClients) {
        ++position;
        // Being ready is no promise: a client may still refuse, and the loop then tries the next.
        // The callbacks are therefore passed without std::move.
        if (client->IsRewadReady() && client->ShowRewardAds(onGranted, onClosed)) {
            return Log::Info("{} showRewardCount {}", client->GetNode().Name(), position);
        }
    }
    if (Toast* toast = Toast::Instance())
        toast->ShowToast("No ads ready, try it later.", Toast::ToastType::WarningText);
    // Runs with or without a toast, so the caller is not left waiting.
    if (onClosed) onClosed();
}

void AdClientManager::ShowVideo(const Action& onDone) {
    if (onDone) onDone();
}

void AdClientManager::HideBanner() {
    Log::Info("HideBanner");
    for (VAdsClient* client : vAdsClients) {
        if (client->IsBannerReady()) client->HideBannerAds();
    }
}

bool AdClientManager::TodayIsRemove() const {
    return Machine().preferences.GetInt(AD_FREE_DAY_KEY) == Machine().clock.Today().DayOfYear();
}

void AdClientManager::RemoveTodayAds() {
    Machine().preferences.SetInt(AD_FREE_DAY_KEY, Machine().clock.Today().DayOfYear());
}

float AdClientManager::GetBannerHeight() const {
    for (const VAdsClient* client : vAdsClients) {
        // A height of 0 counts as no banner, and the next client is asked.
        if (const float height = client->BannerHeight(); height != 0) return height;
    }
    return 0;
}
