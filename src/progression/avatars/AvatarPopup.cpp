/*
 * Runs the choice of an avatar or a frame: a tab opens with the worn item selected, a click on a
 * cell moves the selection, and the use button puts the item on. Both tabs share `Select` and
 * `avatarOrCircleIndex`, so `tabIndex` decides what that index means. Selecting changes nothing
 * the player wears; that is left to `ClickUseButton`.
 */
#include "progression/avatars/AvatarPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kit/Look.h"
#include "framework/localization/Localize.h"
#include "progression/avatars/AvatarBehaviour.h"
#include "progression/avatars/AvatarItem.h"

namespace Pellorin::Sudoku {
namespace {

void ShowOpen(const AvatarPopup::Tab& tab, bool isOpen) {
    // The open tab's own button is disabled, so it cannot be clicked again.
    tab.button->SetInteractable(!isOpen);
    tab.grid->SetActive(isOpen);
    kit::Paint(*tab.face, isOpen ? "tab_button_selected" : "game_room_bg");
    kit::Paint(*tab.caption, isOpen ? "tab_text_selected" : "tab_text_unselected");
}

}  // namespace

void AvatarPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    // The preview inside the popup needs no edit icon or red point, as the popup is already open.
    view.userAvatar->SetNeedShowRedPointAndEditIcon(false);
    ClickTabButton(AVATARS_TAB);
}

void AvatarPopup::OnHiding() {
    Popup::OnHiding();
    // Closing counts as having looked at the new items, and the refresh inside this call takes the
    // red points off the registered avatars.
    UserDataManager::Instance()->RemoveAllUnlockRecord();
}

void AvatarPopup::ClickTabButton(int index) {
    tabIndex = index;
    const bool showsAvatars = tabIndex == AVATARS_TAB;
    ShowOpen(view.avatars, showsAvatars);
    ShowOpen(view.frames, !showsAvatars);
    const UserDataManager& user = *UserDataManager::Instance();
    // Resets the selection to the worn item, so an index picked on the other tab is not carried
    // over.
    showsAvatars ? SelecteAvatar(user.AvatarIndex()) : SelecteAvatarCircle(user.AvatarCircleIndex());
}

void AvatarPopup::SelecteAvatar(int index) {
    const UserDataManager& user = *UserDataManager::Instance();
    Select(view.avatars, user.Avatars(), index, user.AvatarIndex());
}

void AvatarPopup::SelecteAvatarCircle(int index) {
    const UserDataManager& user = *UserDataManager::Instance();
    Select(view.frames, user.Frames(), index, user.AvatarCircleIndex());
}

// Repaints every cell instead of just the two that change, which also brings the locks up to date
// with the player's level.
void AvatarPopup::Select(const Tab& tab, const UserDataManager::Collection& collection, int index, int wornIndex) {
    avatarOrCircleIndex = index;
    for (int cell = 0; cell < collection.Count(); ++cell) {
        AvatarItem& item = *tab.items.at(cell);
        cell == index ? item.SelecteAvatar() : item.UnSelecteAvatar();
        item.ShowLock(!collection.IsUnlocked(cell));
    }

    const bool isUnlocked = collection.IsUnlocked(index);
    // The three conditions exclude each other: a locked item warns, an unlocked one is either worn
    // or can be put on.
    view.confiromButton->SetActive(isUnlocked && index != wornIndex);
    view.usingText->SetActive(isUnlocked && index == wornIndex);
    view.warningObj->SetActive(!isUnlocked);
    // With no frame worn the index is -1, so the level of entry 0 is used for the text. Entry 0
    // exists because `Collection::Load` does not accept an empty list.
    view.warningText->SetText(Localize("UNLOCK_TIPS", collection.unlockLevels[collection.Has(index) ? index : 0]));
}

void AvatarPopup::ClickUseButton() {
    UserDataManager& user = *UserDataManager::Instance();
    if (tabIndex == AVATARS_TAB) {
        user.SetAvatarIndex(avatarOrCircleIndex);
        // Selecting the same item again compares it with the new worn index, which swaps the use
        // button for the "using" text.
        SelecteAvatar(avatarOrCircleIndex);
    } else {
        user.SetCircleIndex(avatarOrCircleIndex);
        SelecteAvatarCircle(avatarOrCircleIndex);
    }
}

}  // namespace Pellorin::Sudoku
