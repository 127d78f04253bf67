#pragma once

#include <string>

#include "framework/UIElementBase.h"

namespace Pellorin {

class UIAnimation;

/// Makes its node's button go back one screen, and fades it out while the home screen shows.
class ScreenBackButton final : public UIElementBase {
public:
    explicit ScreenBackButton(float fadeDuration = 0.5f) : fadeDuration(fadeDuration) {}

private:
    void OnFirstFrame() override;
    void OnButtonClicked();
    void OnSwitchingScreens(const std::string& fromId, const std::string& toId);
    static void PlayAnimation(UIAnimation& anim);

    float fadeDuration;
};

}  // namespace Pellorin
