#pragma once

#include <optional>

#include "framework/popup/Popup.h"
#include "garden/records/Flower.h"

class FlowerChoiceItem;

/// Offers the day's gift of seed fragments. Its input is the offer, a `FlowerSeed`.
class FlowerDailyLoginPopup final : public Pellorin::Popup {
public:
    struct View {
        FlowerChoiceItem* flowerChoiceItem = nullptr;
        Text* flowerNameAndNum = nullptr;
    };

    explicit FlowerDailyLoginPopup(View view) : view(view) {}

    void Collect();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;

    View view;
    /// The offer, until it is collected.
    std::optional<FlowerSeed> flowerSeeds;
};
