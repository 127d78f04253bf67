/*
 * Moves a popup through hidden, showing, shown and hiding, and refuses a `Show` unless it is
 * hidden and a `Hide` once it is hidden or hiding. Showing activates the node and plays a fade,
 * with a zoom if the settings ask for it, and the end of the last animation marks it shown. Hiding
 * reports the result to the callback given to `Show`, then switches the node off and tells the
 * manager.
 */
#include "framework/popup/Popup.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/popup/PopupManager.h"
#include "framework/tween/UIAnimation.h"

namespace Pellorin {
namespace {

UIAnimation& PlayAtOnce(UIAnimation& animation, UIAnimation::Style style, const Curve& curve = {}) {
    animation.style = style;
    animation.animationCurve = curve;
    animation.startOnFirstFrame = true;
    animation.Play();
    return animation;
}

}  // namespace

void Popup::Initialize() {
    GetNode().SetActive(false);
    CG().SetAlpha(0);
    state = State::Hidden;
}

bool Popup::Show(const PopupData& inData, PopupClosed popupClosed) {
    if (state != State::Hidden) return false;
    callback = std::move(popupClosed);
    state = State::Showing;
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    Animate();
    OnShowing(inData);
    return true;
}

void Popup::Animate() {
    using enum UIAnimation::Style;
    const float duration = settings.animDuration;
    const bool zooms = settings.animType == AnimType::Zoom && settings.animContainer;

    UIAnimation* last = &PlayAtOnce(UIAnimation::Alpha(CG(), 0, 1, duration), zooms ? EaseOut : Linear);
    if (zooms) {
        PlayAtOnce(UIAnimation::ScaleX(*settings.animContainer, 0, 1, duration), Custom, settings.animCurve);
        last = &PlayAtOnce(UIAnimation::ScaleY(*settings.animContainer, 0, 1, duration), Custom, settings.animCurve);
    }
    last->OnAnimationFinished = Guard(*this, [this](Node&) { state = State::Shown; });
}

void Popup::Hide(bool cancelled, PopupData outData) {
    if (state == State::Hidden || state == State::Hidding) return;
    if (state == State::Showing) {
        // An opening animation left running could still finish and set the state to Shown on a
        // popup that is already closed.
        UIAnimation::DestroyAllAnimations(GetNode());
        if (settings.animContainer) UIAnimation::DestroyAllAnimations(*settings.animContainer);
    }

    // A failure in either call must not leave a popup that can be neither closed nor shown again.
    Engine& engine = Engine::Current();
    state = State::Hidding;
    // The callback is taken out before it runs, so it is called at most once, and the state set
    // above makes a `Hide` from inside it do nothing.
    if (const PopupClosed closed = std::exchange(callback, {})) engine.Attempt([&] { closed(cancelled, outData); });
    GetNode().SetActive(false);
    engine.Attempt([this] { OnHiding(); });
    // Set last, so that a `Show` from the callback or from `OnHiding` is refused.
    state = State::Hidden;
}

void Popup::OnHiding() {
    if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(*this);
}

void Popup::OnBackKey() {
    if (CanAndroidBackClosePopup()) Hide(true);
}

void Popup::QuitGame() {
    Engine::Current().Quit();
}

}  // namespace Pellorin
