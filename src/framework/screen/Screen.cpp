/*
 * Shows and hides a panel with a fade or a sideways swipe, and sets the ad banner to suit the
 * screen shown. `Show` and `Hide` share `Transition`, which ends the previous animation before it
 * sets visibility and starts the next. When the ads are not ready at a show, the banner waits for
 * them, unless the screen is hidden first.
 */
#include "framework/screen/Screen.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/AdFacade.h"
#include "platform/Log.h"

namespace Pellorin {

void Screen::Configure(Settings settings) {
    id = std::move(settings.id);
    showTransition = std::move(settings.showTransition);
    hideTransition = std::move(settings.hideTransition);
    adjustForBannerAd = settings.adjustForBannerAd;
}

void Screen::Show(bool back, bool immediate) {
    Transition(showTransition, back, immediate, true);
    auto& ads = RunWide<AdFacadeSlot>();
    if (ads.Initialized()) return SetBannerVisibility();
    ads.onInitialized.Subscribe(bannerWait, [this] { OnAdManagerInitialized(); });
}

void Screen::Hide(bool back, bool immediate) {
    Transition(hideTransition, back, immediate, false);
    // Otherwise a screen already left would set the banner once the ads are ready.
    RunWide<AdFacadeSlot>().onInitialized.Unsubscribe(bannerWait);
}

void Screen::SetVisibility(bool visible) {
    CG().SetVisible(visible);
}

void Screen::SetBannerVisibility() {
    IAdFacade* ads = RunWide<AdFacadeSlot>().Initialized();
    if (!ads || !ads->AreBannerAdsEnabled()) return;
    adjustForBannerAd ? ads->ShowBannerAd() : ads->HideBannerAd();
}

void Screen::OnAdManagerInitialized() {
    Log::Info("Delay show adbanner");
    RunWide<AdFacadeSlot>().onInitialized.Unsubscribe(bannerWait);
    SetBannerVisibility();
}

void Screen::Transition(const TransitionInfo& info, bool back, bool immediate, bool show) {
    EndTransition();
    // An animated hide stays visible until its end, when the callback below hides it; an immediate
    // one is invisible from the start.
    SetVisibility(show || (info.animate && !immediate));
    if (info.animate) {
        UIAnimation& animation =
            CreateTransition(info.animationType, immediate ? 0 : info.animationDuration, back, show);
        animation.style = info.animationStyle;
        animation.animationCurve = info.animationCurve;
        animation.startOnFirstFrame = true;
        animation.OnAnimationFinished = nullptr;
        if (!show) animation.OnAnimationFinished = Guard(*this, [this](Node&) { SetVisibility(false); });
        animation.Play();
        transition = animation;
    }
    if (info.onTransition) info.onTransition();
}

/// The next transition may be of another kind, and would then leave the screen aside, or be undone by this one's end.
void Screen::EndTransition() {
    if (transition) transition->DestroyAnimation();
    if (std::exchange(swipedAside, false)) RectT().SetX(0);
}

UIAnimation& Screen::CreateTransition(TransitionInfo::Type type, float duration, bool back, bool show) {
    if (type == TransitionInfo::Type::Fade) return UIAnimation::Alpha(CG(), show ? 0 : 1, show ? 1 : 0, duration);
    // A swiped hide ends with the panel off to one side, so `EndTransition` must know to put it
    // back at 0.
    swipedAside = true;
    // For a width of 1000, going forward shows from 1000 to 0 and hides from 0 to -1000; going
    // back shows from -1000 to 0 and hides from 0 to 1000.
    const float entrance = back ? -RectT().Size().x : RectT().Size().x;
    return UIAnimation::PositionX(RectT(), show ? entrance : 0, show ? 0 : -entrance, duration);
}

}  // namespace Pellorin
