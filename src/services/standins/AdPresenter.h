#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "services/standins/AdOutcome.h"

namespace standins {

/// Plays the ads of both stand-in networks: as a card, or unseen when their outcome is scripted.
class AdPresenter final : public Component {
public:
    enum class Kind { Interstitial, Rewarded };
    enum class Ending { Completed, Skipped, Failed };

    explicit AdPresenter(int rewardSeconds) : rewardSeconds(rewardSeconds) {}

    void Script(AdOutcome newOutcome, AdThread newThread);
    bool HasAds() const { return outcome != AdOutcome::None; }
    /// Fails while another ad is on the screen. The ending is reported.
    void Play(Kind kind, std::function<void(Ending)> onEnd);
    /// Calls in the next frame, on the scripted thread.
    void Report(Action notification) const;

    /// `HasAds` has changed.
    Event<> onSupplyChanged;

private:
    int rewardSeconds;
    AdOutcome outcome = AdOutcome::Manual;
    AdThread thread = AdThread::Main;
    bool showing = false;
    int cardsShown = 0;
};

}  // namespace standins
