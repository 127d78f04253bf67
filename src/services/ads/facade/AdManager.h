/*
 * Accepts handlers for three ad outcomes, each subscribed under an owner, while its operations
 * have empty bodies. `MobileAdsManager` subscribes to all three, and `AdFramework` calls `ADInit`
 * before it initialises its own handlers.
 */
#pragma once

#include "engine/scene/Event.h"
#include "platform/Log.h"

namespace com::vornel::ad {

/// A bridge to ads on the Java side that is connected to nothing: it keeps its handlers and never calls them.
class AdManager {
public:
    void ADInit() {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitialAd() {}
    void ShowRewardAd() {}

    // These answers are constant, so code that waited for one of them to turn true would never go
    // on.
    bool IsAdEnabled() const { return false; }
    bool IsInitialized() const { return false; }
    bool IsRewardReady() const { return false; }
    bool IsInterstitialAdReady() const { return false; }

    void AddRewardCompletedHandler(const Tracked& owner, Action handler) {
        Log::Info("AddRewardCompletedHandler");
        rewardCompletedAction.Subscribe(owner, std::move(handler));
    }

    void AddRewardSkipedHandler(const Tracked& owner, Action handler) {
        Log::Info("AddRewardSkipedHandler");
        rewardSkipedAction.Subscribe(owner, std::move(handler));
    }

    void AddInterstitialAdCompletedHandler(const Tracked& owner, Action handler) {
        InterstitialAdCompleted.Subscribe(owner, std::move(handler));
    }

    // Removal goes by owner, so it needs the same object that was passed when the handler was
    // added. Interstitial handlers have no such method.
    void RemoveRewardCompletedHandler(const Tracked& owner) { rewardCompletedAction.Unsubscribe(owner); }
    void RemoveRewardSkipedHandler(const Tracked& owner) { rewardSkipedAction.Unsubscribe(owner); }

private:
    Event<> rewardCompletedAction;
    Event<> rewardSkipedAction;
    Event<> InterstitialAdCompleted;
};

}  // namespace com::vornel::ad
