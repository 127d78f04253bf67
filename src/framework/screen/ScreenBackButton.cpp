/*
 * Passes clicks on to the screen manager's `Back`, and fades the node as the home screen is
 * entered or left.
 */
#include "framework/screen/ScreenBackButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screen/ScreenManager.h"

namespace Pellorin {

void ScreenBackButton::OnFirstFrame() {
    if (auto* button = GetNode().Get<Button>()) button->onClick.Subscribe(*this, &ScreenBackButton::OnButtonClicked);
    // Starts invisible, because the manager's first show leaves no screen and so raises no
    // `OnSwitchingScreens` to fade it.
    CG().SetAlpha(0);
    ScreenManager::Instance()->OnSwitchingScreens.Subscribe(*this, &ScreenBackButton::OnSwitchingScreens);
}

void ScreenBackButton::OnButtonClicked() {
    ScreenManager::Instance()->Back();
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromId, const std::string& toId) {
    const std::string& homeId = ScreenManager::Instance()->HomeScreenId();
    // A switch between two other screens matches neither case and leaves the button as it is.
    if (toId == homeId) {
        PlayAnimation(UIAnimation::Alpha(CG(), 1, 0, fadeDuration));
    } else if (fromId == homeId) {
        PlayAnimation(UIAnimation::Alpha(CG(), 0, 1, fadeDuration));
    }
}

void ScreenBackButton::PlayAnimation(UIAnimation& anim) {
    anim.style = UIAnimation::Style::EaseOut;
    anim.startOnFirstFrame = true;
    anim.Play();
}

}  // namespace Pellorin
