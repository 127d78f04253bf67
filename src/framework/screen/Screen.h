#pragma once

#include <string>

#include "framework/screen/AdjustRectForSafeArea.h"
#include "framework/tween/UIAnimation.h"

namespace Pellorin {

/// A full-screen panel that `ScreenManager` switches to by its id. A hidden screen is invisible, but stays active.
class Screen : public AdjustRectForSafeArea {
public:
    struct TransitionInfo {
        enum class Type { Fade, Swipe };

        bool animate = false;
        Type animationType = Type::Fade;
        float animationDuration = 0;
        UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
        Curve animationCurve{};
        /// Called as the transition starts.
        Action onTransition{};
    };

    struct Settings {
        std::string id;
        TransitionInfo showTransition{};
        TransitionInfo hideTransition{};
        bool adjustForBannerAd = false;
    };

    void Configure(Settings settings);
    const std::string& Id() const { return id; }

    /// Runs at the manager's first frame, before any screen is shown.
    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);

    /// How long a show takes that is not immediate.
    float ShowDuration() const { return showTransition.animate ? showTransition.animationDuration : 0; }
    void SetVisibility(bool visible);
    void SetBannerVisibility();

private:
    /// Owns a subscription that ends apart from the base class's.
    struct BannerWait final : Tracked {};

    void Transition(const TransitionInfo& info, bool back, bool immediate, bool show);
    void EndTransition();
    UIAnimation& CreateTransition(TransitionInfo::Type type, float duration, bool back, bool show);
    void OnAdManagerInitialized();

    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;
    Handle<UIAnimation> transition;
    bool swipedAside = false;
    BannerWait bannerWait;
};

}  // namespace Pellorin
