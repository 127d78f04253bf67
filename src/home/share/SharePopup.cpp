#include "home/share/SharePopup.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"
#include "framework/utilities/Screenshots.h"
#include "platform/Log.h"
#include "services/share/ShareHelper.h"

namespace Pellorin::Sudoku {
namespace {

/// Of real time, since a picture takes as long on a manual clock.
constexpr std::chrono::seconds LONGEST_WAIT_FOR_PICTURES{1};

}  // namespace

void SharePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    SetSharingLook(false);
}

void SharePopup::Share() {
    if (!IsSharing()) sharingRoutine = StartRoutine(Sharing());
}

void SharePopup::OnBackKey() {
    if (!IsSharing()) Popup::OnBackKey();
}

bool SharePopup::IsSharing() const {
    return sharingRoutine.IsRunning() || handingOver;
}

Routine SharePopup::Sharing() {
    SetSharingLook(true);
    // The screen is copied in the frame after the one that paints the sharing look, which has enough to do, or later
    // still if a picture that a frame had no time to wait for, such as the logo's, is yet to be painted.
    co_await EndOfFrame();
    const Renderer& renderer = Engine::Current().GetRenderer();
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_WAIT_FOR_PICTURES;
    do {
        co_await EndOfFrame();
    } while (renderer.IsWaiting() && std::chrono::steady_clock::now() < deadline);
    handingOver = true;
    // Only the copy of the pixels is made in a frame; the picture is encoded and written while the frames go on.
    ShareHelper::Share(Utilities::CaptureScreenshot(), fileName, "message", "sub", Bind(*this, &SharePopup::Shared));
}

void SharePopup::Shared(const std::string& failure) {
    handingOver = false;
    SetSharingLook(false);
    if (failure.empty()) {
        if (GetState() == State::Shown || GetState() == State::Showing) Hide(false);
        return;
    }
    Log::Error("[SharePopup] Could not share {}: {}", fileName, failure);
    Toast::Instance()->ShowToast(Localize("SHARE_FAILED"), Toast::ToastType::WarningText);
}

void SharePopup::SetSharingLook(bool sharing) {
    card.shareButton->SetActive(!sharing);
    card.backButton->SetActive(!sharing);
    card.VelmoraSudokuLogo->SetActive(sharing);
    card.container->SetOffsets(card.container->OffsetMin(), {0, sharing ? LOGO_HEIGHT : 0});
}

}  // namespace Pellorin::Sudoku
