#pragma once

#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class FlowerCollectItemAtHome;

/// The home screen's list of blossoms, from which the player picks the one to show there.
class FlowerListSelectAtHome final : public Component {
public:
    struct View {
        /// The list's parent while it is open, and while it is closed.
        Node* targetPartent = nullptr;
        Node* prePartent = nullptr;
        /// Spans the share of its parent's height that has opened.
        Node* mask = nullptr;
        CanvasGroup* backdrop = nullptr;
        Node* scrollViewContent = nullptr;
        Node* emptyTips = nullptr;
        Template<FlowerCollectItemAtHome> itemTemplate;
    };

    explicit FlowerListSelectAtHome(View view) : view(std::move(view)) {}

    void ShowList();
    /// Fills the list once it has opened.
    void ShowAnim();
    void CloseList() { HideAnim(); }
    void HideAnim();
    void RefreshItems();

private:
    void OnCreate() override;
    void SetFill(float amount);
    Tween& FillTo(float amount);

    View view;
    std::vector<FlowerCollectItemAtHome*> flowerCollectItemAtHomes;
    float fill = 0;
};
