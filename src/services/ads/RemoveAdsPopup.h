#pragma once

#include "engine/Fwd.h"
#include "framework/popup/Popup.h"

/// Offers a day without pop-up ads for one rewarded ad.
class RemoveAdsPopup final : public Pellorin::Popup {
public:
    static constexpr const char* ID = "remove_ads_popup";

    struct View {
        Button* removeButton = nullptr;
    };

    explicit RemoveAdsPopup(View view) : view(view) {}

    void RemoveTodayAds();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnGranted();

    View view;
};
