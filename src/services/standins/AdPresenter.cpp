/*
 * Decides how an ad ends, by the scripted outcome or by a card that the player closes, and reports
 * the ending a frame later on the scripted thread.
 */
#include "services/standins/AdPresenter.h"

#include <thread>

#include "services/layout/OverlayLayouts.h"
#include "services/standins/StandIns.h"

namespace standins {

void AdPresenter::Script(AdOutcome newOutcome, AdThread newThread) {
    const bool hadAds = HasAds();
    outcome = newOutcome;
    thread = newThread;
    // Going from Grant to Fail raises nothing, as both count as having ads. Only a change to or
    // from None does.
    if (HasAds() != hadAds) onSupplyChanged.Raise();
}

void AdPresenter::Play(Kind kind, std::function<void(Ending)> onEnd) {
    const auto end = [this, onEnd](Ending ending) { Report([onEnd, ending] { onEnd(ending); }); };
    if (showing || outcome == AdOutcome::Fail || outcome == AdOutcome::None) return end(Ending::Failed);
    if (outcome != AdOutcome::Manual) return end(outcome == AdOutcome::Grant ? Ending::Completed : Ending::Skipped);

    showing = true;
    ShowAdCard(cardsShown++, kind == Kind::Rewarded ? rewardSeconds : 0, [this, end](bool watched) {
        showing = false;
        end(watched ? Ending::Completed : Ending::Skipped);
    });
}

void AdPresenter::Report(Action notification) const {
    if (thread == AdThread::Main) return Later(std::move(notification));
    // The new thread is joined at once, so the main thread stands still until the callback
    // returns. A callback that waits for the main thread would hang both.
    Later([notification = std::move(notification)] { std::thread(notification).join(); });
}

}  // namespace standins
