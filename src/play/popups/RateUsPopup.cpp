/*
 * Shows one of two artwork nodes according to the edition, and hides the other.
 */
#include "play/popups/RateUsPopup.h"

#include "engine/scene/Node.h"
#include "framework/Edition.h"

void RateUsPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    view.sudoku->SetActive(!IsKillerEdition());
    view.killerSudoku->SetActive(IsKillerEdition());
}
