/*
 * Switches the highlight and the lock of one cell independently, so a locked cell can be selected
 * too.
 */
#include "progression/avatars/AvatarItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Pellorin::Sudoku {
namespace {

constexpr float LOCKED_OPACITY = 0.45f;

}  // namespace

void AvatarItem::SelecteAvatar() {
    view.hightLight->GetNode().Group().SetAlpha(1);
}

void AvatarItem::UnSelecteAvatar() {
    view.hightLight->GetNode().Group().SetAlpha(0);
}

void AvatarItem::ShowLock(bool show) {
    view.lockIco->SetActive(show);
    // Dims the picture alone, which leaves the highlight at full strength.
    view.avatar->SetAlpha(show ? LOCKED_OPACITY : 1);
}

}  // namespace Pellorin::Sudoku
