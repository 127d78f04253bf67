#include "framework/toast/Toast.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    if (showing) return msgs.push({std::move(msg), toastType});
    view.toastIcon->SetSprite(view.toastIcons.at(static_cast<int>(toastType)));
    view.msgContent->SetText(msg);
    showing = true;
    GetNode().SetActive(true);
    UIAnimation::PositionY(GetNode(), SHOWN_Y, SLIDE_IN_SECONDS).Play();
    Invoke(SHOW_SECONDS, [this] { HideToast(); });
}

void Toast::HideToast() {
    UIAnimation& slide = UIAnimation::PositionY(GetNode(), HIDDEN_Y, SLIDE_OUT_SECONDS);
    slide.OnAnimationFinished = Bind(*this, &Toast::Finished);
    slide.Play();
}

void Toast::Finished(Node& node) {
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
