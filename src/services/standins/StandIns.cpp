#include "services/standins/StandIns.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "platform/services/WebClient.h"
#include "services/standins/AdPresenter.h"
#include "services/standins/AnalyticsFile.h"
#include "services/standins/DesktopJavaBridge.h"
#include "services/standins/LocalAdUnitNetwork.h"
#include "services/standins/LocalConsent.h"
#include "services/standins/LocalPlacementNetwork.h"

namespace standins {
namespace {

constexpr int MAX_REWARD_SECONDS = 120;

// Holds a handle, which Later can test, as the presenter may not be there.
struct Slot {
    Handle<AdPresenter> presenter;
};

// Fails every request, but through Later, so the callback never runs inside Get itself.
class OfflineWebClient final : public platform::WebClient {
public:
    void Get(const std::string& /*url*/, std::function<void(const Response&)> onEnd) override {
        Later([onEnd] { onEnd({.error = "this build does not use the network"}); });
    }
};

// The callback is taken by value, so it lives in the coroutine's own frame. A reference could
// dangle during the wait for the next frame.
Routine CallInNextFrame(Action callback) {
    co_await NextFrame();
    callback();
}

}  // namespace

void Install() {
    const Config config = Config::Load("ads");
    const Config settings = config["standIns"];
    Node& node = Engine::Current().PersistentRoot().AddChild("stand_ins");
    auto& presenter = node.Add<AdPresenter>(settings["rewardSeconds"].Int(1, MAX_REWARD_SECONDS));
    RunWide<Slot>().presenter = presenter;

    const std::string rewardedPlacement = config["placementNetwork"]["android"]["reward"].String();
    // This replaces the whole set: a service not named here goes back to its default.
    Machine().services = {.adUnitNetwork = std::make_shared<LocalAdUnitNetwork>(presenter),
                          .placementNetwork = std::make_shared<LocalPlacementNetwork>(presenter, rewardedPlacement),
                          .consent = std::make_shared<LocalConsent>(settings["consentRequired"].Bool()),
                          .analytics = std::make_shared<AnalyticsFile>(AnalyticsFile::PathIn(Machine().folders)),
                          .java = std::make_shared<DesktopJavaBridge>(),
                          .web = std::make_shared<OfflineWebClient>()};
}

void ScriptAds(AdOutcome outcome, AdThread thread) {
    RunWide<Slot>().presenter->Script(outcome, thread);
}

void Later(Action callback) {
    // With no presenter there is nothing to run the routine, and the callback is dropped without a
    // word.
    if (const auto& host = RunWide<Slot>().presenter) host->StartRoutine(CallInNextFrame(std::move(callback)));
}

}  // namespace standins
