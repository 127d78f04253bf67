#pragma once

#include <vector>

#include "framework/popup/Popup.h"
#include "progression/avatars/UserDataManager.h"

namespace Pellorin::Sudoku {

class AvatarItem;

/// Lets the player pick an avatar on one tab and a frame on the other.
class AvatarPopup final : public Popup {
public:
    static constexpr int AVATARS_TAB = 0;
    static constexpr int FRAMES_TAB = 1;

    struct Tab {
        Button* button = nullptr;
        Image* face = nullptr;
        Text* caption = nullptr;
        Node* grid = nullptr;
        std::vector<AvatarItem*> items{};
    };

    struct View {
        AvatarBehaviour* userAvatar = nullptr;
        Tab avatars{};
        Tab frames{};
        // One of these three shows at a time.
        Node* confiromButton = nullptr;
        Node* usingText = nullptr;
        Node* warningObj = nullptr;
        Text* warningText = nullptr;
    };

    explicit AvatarPopup(View view) : view(std::move(view)) {}

    void ClickTabButton(int index);
    void SelecteAvatar(int index);
    void SelecteAvatarCircle(int index);
    void ClickUseButton();

private:
    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;

    void Select(const Tab& tab, const UserDataManager::Collection& collection, int index, int wornIndex);

    View view;
    int tabIndex = AVATARS_TAB;
    /// What is selected on the open tab.
    int avatarOrCircleIndex = 0;
};

}  // namespace Pellorin::Sudoku
