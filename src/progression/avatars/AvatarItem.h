#pragma once

#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

/// One avatar or frame in the grid of the choice popup.
class AvatarItem final : public Component {
public:
    struct View {
        Image* hightLight = nullptr;
        Image* avatar = nullptr;
        Node* lockIco = nullptr;
    };

    explicit AvatarItem(View view) : view(view) {}

    void SelecteAvatar();
    void UnSelecteAvatar();
    void ShowLock(bool show);

private:
    View view;
};

using AvatarCircleItem = AvatarItem;

}  // namespace Pellorin::Sudoku
