#include "play/popups/HelpPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/widgets/PagedView.h"
#include "framework/popup/PopupManager.h"
#include "play/GameManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;
using namespace Pellorin::Sudoku;

namespace {

constexpr Color CURRENT_PAGE_COLOR = Color::Bytes(0, 124, 255);
constexpr char FIRST_GROUP[] = "6x6";

}  // namespace

void HelpPopup::OnAttach() {
    view.pages->onPageChanged.Subscribe(*this, [this](int) { PositionChange(); });
}

void HelpPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    startPlay = inData.Has(0);
    // Turning back to the first page reports the change by itself.
    view.pages->CurrentPage() == 0 ? PositionChange() : view.pages->GoToPage(0, false);
}

void HelpPopup::PositionChange() {
    const int page = view.pages->CurrentPage();
    AnalyticsHelper::Event("HELP_POSITION_CHANGE", "Page", std::to_string(page));
    for (int index = 0; Image * dot : view.images) dot->SetColor(index++ == page ? CURRENT_PAGE_COLOR : Color::White());

    const bool isLast = page == view.pages->PageCount() - 1;
    view.nextButton->SetActive(!isLast);
    view.doneButton->SetActive(isLast);
}

void HelpPopup::ClickClose() {
    Hide(false);
    if (!std::exchange(startPlay, false)) return;
    GameManager& game = *GameManager::Instance();
    // The Killer edition has no small board to begin with, so its welcome ends on the home screen.
    game.GetPuzzleGroup(FIRST_GROUP) ? game.PlayNewGame(FIRST_GROUP) : PopupManager::Instance()->CloseAllPopup();
}
