#pragma once

#include <vector>

#include "engine/scene/Component.h"

class VAdsClient;

/// The one place where the app asks for ads. It outlives scenes, and takes its node and the clients under it along.
/// Only rewarded ads are served: banner and interstitial requests show nothing.
class AdClientManager final : public Component {
public:
    /// The clients in order of priority.
    explicit AdClientManager(std::vector<VAdsClient*> vAdsClients) : vAdsClients(std::move(vAdsClients)) {}

    /// Null before the first load of "Main".
    static AdClientManager* GetInstance();
    static AdClientManager* Instance() { return GetInstance(); }

    bool GetAdInit() const;
    bool GetRewardAdReady() const;
    bool GetVideoAdReady() const;

    /// Ends in exactly one of the two callbacks, on the main thread; in `onClosed` before it returns, when there is no
    /// ad. Either may be empty. Both are dropped if the scene that asked is gone by then.
    void ShowReward(Action onGranted, Action onClosed);
    /// Calls `onDone` at once.
    void ShowVideo(const Action& onDone = {});
    void ShowBanner() {}
    void HideBanner();

    /// Whether today is the ad-free day.
    bool TodayIsRemove() const;
    void RemoveTodayAds();

    float GetBannerHeight() const;
    int GetBannerPosition() const { return 0; }

private:
    void OnCreate() override;

    std::vector<VAdsClient*> vAdsClients;
};
