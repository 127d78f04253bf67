#include "home/share/SharePopup.h"

#include "engine/scene/Node.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"
#include "framework/utilities/Screenshots.h"
#include "platform/Log.h"
#include "services/share/ShareHelper.h"

namespace Pellorin::Sudoku {

void SharePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    SetSharingLook(false);
}

void SharePopup::Share() {
    if (!sharingRoutine.IsRunning()) sharingRoutine = StartRoutine(Sharing());
}

Routine SharePopup::Sharing() {
    SetSharingLook(true);
    co_await EndOfFrame();
    const Bitmap picture = Utilities::CaptureScreenshot();
    co_await EndOfFrame();
    const bool shared = HandOver(picture);
    co_await EndOfFrame();
    SetSharingLook(false);
    if (shared) Hide(false);
}

bool SharePopup::HandOver(const Bitmap& picture) const {
    try {
        ShareHelper::Share(picture, fileName, "message", "sub");
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[SharePopup] Could not share {}: {}", fileName, error.what());
        Toast::Instance()->ShowToast(Localize("SHARE_FAILED"), Toast::ToastType::WarningText);
        return false;
    }
}

void SharePopup::SetSharingLook(bool sharing) {
    card.shareButton->SetActive(!sharing);
    card.backButton->SetActive(!sharing);
    card.VelmoraSudokuLogo->SetActive(sharing);
    card.container->SetOffsets(card.container->OffsetMin(), {0, sharing ? LOGO_HEIGHT : 0});
}

}  // namespace Pellorin::Sudoku
