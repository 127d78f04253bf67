#pragma once

#include <atomic>
#include <map>

#include "engine/scene/Handle.h"
#include "platform/services/PlacementNetwork.h"

namespace standins {

class AdPresenter;

/// The second network. Every placement but the rewarded one is an interstitial.
class LocalPlacementNetwork final : public platform::PlacementNetwork, public Tracked {
public:
    LocalPlacementNetwork(AdPresenter& presenter, std::string rewardedPlacementId);

    void Initialize(const std::string& gameId, bool testMode, std::function<void(bool)> onEnd) override;
    bool IsInitialized() const override { return initialized; }
    void Load(const std::string& placementId, std::function<void(bool)> onEnd) override;
    void Show(const std::string& placementId, std::function<void(ShowResult)> onEnd) override;

private:
    void ReportLoad(const std::function<void(bool)>& listener) const;

    AdPresenter& presenter;
    std::string rewardedPlacementId;
    std::atomic<bool> initialized = false;
    /// By placement. They hear again when a script takes the ads away or brings them back.
    std::map<std::string, std::function<void(bool)>> loadListeners;
};

}  // namespace standins
