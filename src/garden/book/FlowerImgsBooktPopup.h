#pragma once

#include "engine/scene/Template.h"
#include "framework/popup/Popup.h"
#include "garden/records/Flower.h"

class FlowerCollectItem;
class FlowerCollectRewardView;
class FlowerImgsBookItem;

/// The flower book: a row for each type, with its flowers and its reward.
class FlowerImgsBooktPopup final : public Pellorin::Popup {
public:
    struct View {
        Template<FlowerImgsBookItem> rowTemplate;
        Template<FlowerCollectItem> collectTemplate;
        Node* scrollViewContent = nullptr;
        Text* countTxt = nullptr;
        FlowerCollectRewardView* flowerCollectRewardView = nullptr;
    };

    explicit FlowerImgsBooktPopup(View view) : view(std::move(view)) {}

    void EnableContentSizeFitter();
    /// A row's reward button: the reward of a complete type, or else a glimpse of it.
    void ShowRewarDetail(FlowerType flowerType, Node& collectRewardBtn);
    /// Moves the mark of the flower shown at home.
    void SetFlowerShowAtHome(FlowerCollectItem& collectItem);
    void HideFlowerAtHome();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnUpdate() override;

    View view;
    Handle<FlowerCollectItem> showAtHomeFlower;
};
