#pragma once

#include "engine/scene/Template.h"
#include "framework/popup/Popup.h"

struct Flower;
class FlowerChoiceItem;

/// The player's seeds, those ready to plant first.
class FlowerSeedSelectPopup final : public Pellorin::Popup {
public:
    struct View {
        Template<FlowerChoiceItem> itemTemplate;
        Node* scrollViewContent = nullptr;
        Text* nextFreeTime = nullptr;
        /// Shown in place of the seeds when none is left: a picture, and `noSeedTips`.
        Node* noSeedState = nullptr;
        Text* noSeedTips = nullptr;
        /// The selected seed's details.
        Node* seedIntro = nullptr;
        Text* flowerNameTxt = nullptr;
        Text* flowerLanTxt = nullptr;
        Text* flowerProgressTxt = nullptr;
        Node* plantBtn = nullptr;
        Node* getFragmentsBtn = nullptr;
    };

    static constexpr float TIPS_DELAY = 0.25f;

    explicit FlowerSeedSelectPopup(View view) : view(std::move(view)) {}

    void OnClickFlower(Flower& flower, FlowerChoiceItem& item);
    /// Plants the selected seed, and closes when it has been planted.
    void OnPlanting();
    void onCollect();
    void SetNoSeedTips();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnUpdate() override;

    View view;
    Flower* selectFlower = nullptr;
    FlowerChoiceItem* selecteItem = nullptr;
};
