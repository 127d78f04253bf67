#include "framework/toast/Toast.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/toast/ToastAnchor.h"
#include "framework/tween/UIAnimation.h"

using Pellorin::UIAnimation;

namespace {

constexpr float SLIDE_IN_SECONDS = 0.2f;
/// Includes the slide in.
constexpr float SHOW_SECONDS = 2.5f;
constexpr float SLIDE_OUT_SECONDS = 0.15f;
/// A popup or screen that has just opened is still coming into view; after this, it stands where it will stay.
constexpr float RESETTLE_SECONDS = 0.3f;

struct ToastSlot {
    Handle<Toast> instance;
};

}  // namespace

Toast* Toast::Instance() {
    return RunWide<ToastSlot>().instance.Get();
}

/// This early, so that the managers' creation hooks can already use it.
void Toast::OnAttach() {
    RunWide<ToastSlot>().instance = this;
}

void Toast::OnFirstFrame() {
    if (showing) return;
    view.msgContent->SetText("");
    GetNode().SetActive(false);
}

void Toast::ShowToast(std::string msg, ToastType toastType) {
    if (showing) return msgs.push({std::move(msg), toastType});
    view.toastIcon->SetSprite(view.toastIcons.at(static_cast<int>(toastType)));
    view.msgContent->SetText(msg);
    showing = true;
    GetNode().SetActive(true);
    Settle();
    SlideIn();
    // What opened in the same frame is not in view yet.
    ResettleSoon();
    Invoke(SHOW_SECONDS, [this] { HideToast(); });
}

void Toast::OnUpdate() {
    if (showing && !leaving && !resettling && view.anchor && view.anchor->Stale()) ResettleSoon();
}

void Toast::ResettleSoon() {
    resettling = true;
    // Once laid out, what has just opened already shows where its controls will be, give or take its way in.
    Invoke(0, [this] {
        if (showing && !leaving && Settle()) SlideInAgain();
    });
    Invoke(RESETTLE_SECONDS, [this] { Resettle(); });
}

bool Toast::Settle() {
    if (!view.anchor) return false;
    const ToastAnchor::Spot oldRest = view.anchor->Rest();
    const float oldSide = std::exchange(side, view.anchor->Settle(GetNode()));
    if (side != oldSide) GetNode().SetY(side * HIDDEN_Y);
    return view.anchor->Rest() != oldRest;
}

void Toast::SlideIn() {
    UIAnimation::PositionY(GetNode(), side * SHOWN_Y, SLIDE_IN_SECONDS).Play();
}

void Toast::Resettle() {
    resettling = false;
    if (showing && !leaving && Settle()) SlideInAgain();
}

void Toast::SlideInAgain() {
    GetNode().SetY(side * HIDDEN_Y);
    SlideIn();
}

void Toast::HideToast() {
    leaving = true;
    UIAnimation& slide = UIAnimation::PositionY(GetNode(), side * HIDDEN_Y, SLIDE_OUT_SECONDS);
    slide.OnAnimationFinished = Bind(*this, &Toast::Finished);
    slide.Play();
}

void Toast::Finished(Node& node) {
    leaving = false;
    node.SetActive(false);
    CheckMessages();
}

void Toast::CheckMessages() {
    showing = false;
    if (msgs.empty()) return view.msgContent->SetText("");
    ToastData next = std::move(msgs.front());
    msgs.pop();
    ShowToast(std::move(next.msg), next.toastType);
}
