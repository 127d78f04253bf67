#include "framework/toast/Toast.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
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
    if (showing) return msgs.push_back({std::move(msg), toastType});
    view.toastIcon->SetSprite(view.toastIcons.at(static_cast<int>(toastType)));
    view.msgContent->SetText(msg);
    shown = std::move(msg);
    showing = true;
    GetNode().SetActive(true);
    Settle();
    GetNode().SetY(side * HIDDEN_Y);
    GetNode().Group().SetAlpha(0);
    SlideIn();
    Invoke(SHOW_SECONDS, [this] { HideToast(); });
}

void Toast::Withdraw(const std::string& msg) {
    std::erase_if(msgs, [&msg](const ToastData& queued) { return queued.msg == msg; });
    if (!showing || leaving || shown != msg) return;
    CancelInvokes();
    HideToast();
}

/// A popup or screen that opens while the toast shows is seen here before the frame after its opening is drawn, and
/// before its own frame when it opens on a tap.
void Toast::OnUpdate() {
    if (showing && !leaving && view.anchor && view.anchor->Stale()) MoveAside();
}

void Toast::Settle() {
    if (view.anchor) side = view.anchor->Settle(GetNode());
}

/// The toast fades as it slides, since the place where it hides lies on the canvas when it rests far from an edge.
void Toast::SlideIn() {
    UIAnimation::DestroyAllAnimations(GetNode());
    UIAnimation::PositionY(GetNode(), side * SHOWN_Y, SLIDE_IN_SECONDS).Play();
    UIAnimation::Alpha(GetNode().Group(), 1, SLIDE_IN_SECONDS).Play();
}

/// Straight from where it shows now to its new place, unless that lies in the other half of the canvas: then it comes
/// in afresh from that side rather than cross everything between.
void Toast::MoveAside() {
    const ToastAnchor::Spot before = view.anchor->Rest();
    const float oldSide = side;
    const float shownTop = GetNode().CanvasRect().Max().y;
    Settle();
    if (view.anchor->Rest() == before) return;
    if (side != oldSide) {
        GetNode().SetY(side * HIDDEN_Y);
        GetNode().Group().SetAlpha(0);
    } else {
        const float restingTop = Engine::Current().Root().LocalRect().Max().y - view.anchor->Rest().top;
        GetNode().SetY(side * SHOWN_Y + shownTop - restingTop);
    }
    SlideIn();
}

void Toast::HideToast() {
    leaving = true;
    UIAnimation& slide = UIAnimation::PositionY(GetNode(), side * HIDDEN_Y, SLIDE_OUT_SECONDS);
    slide.OnAnimationFinished = Bind(*this, &Toast::Finished);
    slide.Play();
    UIAnimation::Alpha(GetNode().Group(), 0, SLIDE_OUT_SECONDS).Play();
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
    msgs.pop_front();
    ShowToast(std::move(next.msg), next.toastType);
}
