#pragma once

#include <memory>

#include "platform/services/PlacementNetwork.h"
#include "services/ads/AdRequest.h"
#include "services/ads/MainThreadRelay.h"
#include "services/ads/VAdsClient.h"

/// The client of the second network. It loads each placement again after every show and every failed load.
class PlacementVAdsClient final : public VAdsClient {
public:
    /// The pause before a failed load is tried again.
    static constexpr float RELOAD_SECONDS = 2;

    using VAdsClient::VAdsClient;

    bool IsInit() const override;
    void InitAds() override;
    bool ShowRewardAds(Action completed, Action closeAndSkip) override;
    bool ShowVideoAds(Action closeAndSkip) override;

private:
    using ShowResult = platform::PlacementNetwork::ShowResult;

    struct Placement {
        const std::string& id;
        bool& isReady;
        RoutineHandle reload{};
    };

    void OnInitializationEnded(bool succeeded);
    void Load(Placement& placement);
    Routine ReloadSoon(Placement* placement);
    bool Show(Placement& placement, AdRequest request);

    MainThreadRelay relay;
    Placement video{ids.VideoId, isVideoReady};
    Placement reward{ids.RewardId, isRewardReady};
};
