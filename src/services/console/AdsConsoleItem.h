/*
 * Declares the console page for the ad state. Its texts are made from a template when the page is
 * initialized, and later updates rewrite them in place instead of making new ones.
 */
#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/Template.h"
#include "services/console/DebugConsoleItem.h"

namespace Pellorin {

/// Shows the ad facade's state, as it is in each frame.
class AdsConsoleItem final : public DebugConsoleItem {
public:
    struct View {
        Template<Text> textTemplate;
        Node* textContainer = nullptr;
    };

    explicit AdsConsoleItem(View view) : view(std::move(view)) {}

    std::string GetTabName() const override { return "Ads"; }
    void Initialize() override;

    void OnHideBanner();
    void OnShowBanner() {}
    void OnShowInterstitial() {}
    void OnShowReward() {}

private:
    void OnUpdate() override;

    View view;
    // In the order of the lines, which OnUpdate relies on.
    std::vector<Text*> lineTexts;
};

}  // namespace Pellorin
