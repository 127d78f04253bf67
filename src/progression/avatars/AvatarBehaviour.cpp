/*
 * Draws the worn avatar and frame from `UserDataManager`, which calls `NotifyChanged` again
 * whenever the choice or the unlock records change.
 */
#include "progression/avatars/AvatarBehaviour.h"

#include "engine/ui/Image.h"
#include "progression/avatars/UserDataManager.h"

namespace Pellorin::Sudoku {

void AvatarBehaviour::OnFirstFrame() {
    // Registering brings later changes; the call after it shows the present state, which no
    // notification would bring.
    UserDataManager::Instance()->RegisterNote(*this);
    NotifyChanged();
}

void AvatarBehaviour::NotifyChanged() {
    const UserDataManager& user = *UserDataManager::Instance();
    if (view.editObject) view.editObject->SetActive(view.needShowRedPointAndEditIcon);
    view.redPoint->SetActive(view.needShowRedPointAndEditIcon && user.HasNewUnlock());
    view.avatar->SetSprite(user.GetAvatarSprite(user.AvatarIndex()));
    // An index of `NO_FRAME`, -1, hides the frame's image, and the sprite set next is then an
    // empty one.
    view.avatarCircle->SetActive(user.AvatarCircleIndex() >= 0);
    view.avatarCircle->SetSprite(user.GetAvatarCircleSprite(user.AvatarCircleIndex()));
}

void AvatarBehaviour::SetNeedShowRedPointAndEditIcon(bool need) {
    view.needShowRedPointAndEditIcon = need;
    NotifyChanged();
}

}  // namespace Pellorin::Sudoku
