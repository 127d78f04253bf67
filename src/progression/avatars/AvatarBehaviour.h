#pragma once

#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

/// Shows the avatar and the frame that the player wears.
class AvatarBehaviour final : public Component {
public:
    struct View {
        Image* avatar = nullptr;
        Image* avatarCircle = nullptr;
        /// Null where the avatar is too small for one.
        Node* editObject = nullptr;
        Node* redPoint = nullptr;
        bool needShowRedPointAndEditIcon = true;
    };

    explicit AvatarBehaviour(View view) : view(view) {}

    void NotifyChanged();
    void SetNeedShowRedPointAndEditIcon(bool need);

private:
    void OnFirstFrame() override;

    View view;
};

}  // namespace Pellorin::Sudoku
