/*
 * Offers full-screen ads that the presenter plays. A load makes an ad object and hands it over, or
 * null with a reason when there are no ads. Showing it goes to the presenter, whose single ending
 * is spread out into the events of an ad's life. The callbacks all pass through the presenter's
 * Report, so they come a frame later and perhaps on another thread.
 */
#include "services/standins/LocalAdUnitNetwork.h"

#include "services/standins/AdPresenter.h"

namespace standins {
namespace {

using Kind = AdPresenter::Kind;
using Ending = AdPresenter::Ending;

// Its height of 0 tells a layout to leave no room for it.
class EmptyBanner final : public platform::BannerView {
public:
    void Load() override {}
    void SetVisible(bool) override {}
    float HeightInPixels() const override { return 0; }
};

// A failed ad raises onFailed alone. Others raise opened, impression and closed in this order,
// with the reward before closed and only for a rewarded ad that was completed. Handlers may be
// empty, so each is checked first.
void ReportEnding(const platform::AdEvents& events, Kind kind, Ending ending) {
    if (ending == Ending::Failed) {
        if (events.onFailed) events.onFailed("the ad could not be shown");
        return;
    }
    if (events.onOpened) events.onOpened();
    if (events.onImpression) events.onImpression();
    if (kind == Kind::Rewarded && ending == Ending::Completed && events.onRewardEarned) events.onRewardEarned();
    if (events.onClosed) events.onClosed();
}

// An ad for one showing: `shown` is set before the presenter is asked, so CanShow stays false
// afterwards even if the presenter refuses to play it.
class CardAd final : public platform::FullScreenAd {
public:
    CardAd(AdPresenter& presenter, Kind kind, std::string unitId)
        : presenter(presenter), kind(kind), unitId(std::move(unitId)) {}

    std::string ResponseInfo() const override { return "a sample ad for " + unitId; }
    bool CanShow() const override { return !shown && presenter.HasAds(); }

    void Show(platform::AdEvents events) override {
        shown = true;
        // The closure copies the events and the kind and leaves `this` out, so the ending can
        // still be reported when the ad object has been destroyed.
        presenter.Play(kind, [events, shownKind = kind](Ending ending) { ReportEnding(events, shownKind, ending); });
    }

private:
    AdPresenter& presenter;
    Kind kind;
    std::string unitId;
    bool shown = false;
};

}  // namespace

void LocalAdUnitNetwork::Initialize(std::function<void(Status)> onComplete) {
    presenter.Report([onComplete] { onComplete(std::vector<Adapter>{{"stand-in", "Ready"}}); });
}

std::unique_ptr<platform::BannerView> LocalAdUnitNetwork::CreateBanner(const std::string&, platform::AdEvents) {
    return std::make_unique<EmptyBanner>();
}

void LocalAdUnitNetwork::LoadInterstitial(const std::string& unitId, Loaded onLoaded) {
    Deliver(std::make_shared<CardAd>(presenter, Kind::Interstitial, unitId), std::move(onLoaded));
}

void LocalAdUnitNetwork::LoadRewarded(const std::string& unitId, Loaded onLoaded) {
    Deliver(std::make_shared<CardAd>(presenter, Kind::Rewarded, unitId), std::move(onLoaded));
}

void LocalAdUnitNetwork::Deliver(std::shared_ptr<platform::FullScreenAd> ad, Loaded onLoaded) {
    // The supply is checked when the load is asked for, not when the report arrives a frame later.
    // An ad may therefore arrive after the supply has gone, which its CanShow then tells.
    if (!presenter.HasAds()) return presenter.Report([onLoaded] { onLoaded(nullptr, "there is no ad to show"); });
    presenter.Report([onLoaded, ad] { onLoaded(ad, ""); });
}

void LocalAdUnitNetwork::OpenAdInspector(std::function<void(std::string)> onClosed) {
    presenter.Report([onClosed] { onClosed("The stand-in network has no inspector."); });
}

}  // namespace standins
