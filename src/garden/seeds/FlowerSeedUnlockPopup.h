#pragma once

#include "engine/scene/Template.h"
#include "framework/popup/Popup.h"

class FlowerChoiceItem;

/// The seeds that have just unlocked. Input: their `FlowerList`; an empty one closes the popup at once.
class FlowerSeedUnlockPopup final : public Pellorin::Popup {
public:
    struct View {
        Template<FlowerChoiceItem> itemTemplate;
        Node* container = nullptr;
        /// Paid whenever the popup closes.
        int rewardFragmentsNum = 0;
    };

    explicit FlowerSeedUnlockPopup(View view) : view(std::move(view)) {}

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnHiding() override;

    View view;
};
