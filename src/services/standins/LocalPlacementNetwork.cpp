/*
 * Offers a placement network on top of the presenter. A load is answered with whether there are
 * ads, and its listener is kept to be told again when that changes. A show turns the placement
 * into a kind of ad, and the presenter's ending into a result.
 */
#include "services/standins/LocalPlacementNetwork.h"

#include <array>

#include "services/standins/AdPresenter.h"

namespace standins {

LocalPlacementNetwork::LocalPlacementNetwork(AdPresenter& presenter, std::string rewardedPlacementId)
    : presenter(presenter), rewardedPlacementId(std::move(rewardedPlacementId)) {
    presenter.onSupplyChanged.Subscribe(*this, [this] {
        for (const auto& [placementId, listener] : loadListeners) ReportLoad(listener);
    });
}

void LocalPlacementNetwork::Initialize(const std::string&, bool, std::function<void(bool)> onEnd) {
    presenter.Report(Guard(*this, [this, onEnd] {
        // The report can run on another thread, hence the atomic flag. It is set before `onEnd`,
        // which can then rely on IsInitialized.
        initialized = true;
        if (onEnd) onEnd(true);
    }));
}

void LocalPlacementNetwork::Load(const std::string& placementId, std::function<void(bool)> onEnd) {
    if (!onEnd) return;
    // This must come first, as the next line moves `onEnd` away. A second load of a placement
    // replaces its listener.
    ReportLoad(onEnd);
    loadListeners[placementId] = std::move(onEnd);
}

void LocalPlacementNetwork::ReportLoad(const std::function<void(bool)>& listener) const {
    // The supply is read now, not when the listener runs a frame later.
    presenter.Report([listener, loaded = presenter.HasAds()] { listener(loaded); });
}

void LocalPlacementNetwork::Show(const std::string& placementId, std::function<void(ShowResult)> onEnd) {
    using Kind = AdPresenter::Kind;
    // The ending's value is the index, so this follows the order of AdPresenter::Ending: Skipped
    // is 1 and picks the second entry. Reordering the enum means reordering this.
    static constexpr std::array RESULT_OF_ENDING{ShowResult::Completed, ShowResult::Skipped, ShowResult::Failed};
    const Kind kind = placementId == rewardedPlacementId ? Kind::Rewarded : Kind::Interstitial;
    presenter.Play(kind, [onEnd](AdPresenter::Ending ending) {
        if (onEnd) onEnd(RESULT_OF_ENDING.at(static_cast<std::size_t>(ending)));
    });
}

}  // namespace standins
