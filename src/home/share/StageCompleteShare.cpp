/*
 * Shows a solved puzzle's difficulty and time with a fresh board of the same puzzle. `OnShowing`
 * sets the texts at once and leaves the board to a routine, which keeps it transparent until it is
 * set up. The ad banner is hidden on showing and comes back in `OnHiding`, so the two calls must
 * stay paired.
 */
#include "home/share/StageCompleteShare.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/GameConst.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "platform/Log.h"
#include "play/board/PuzzleBoard.h"
#include "puzzle/PuzzleData.h"
#include "services/ads/AdClientManager.h"

namespace Pellorin::Sudoku {

void StageCompleteShare::OnShowing(const PopupData& inData) {
    SharePopup::OnShowing(inData);
    const auto solved = inData.Get<std::shared_ptr<PuzzleData>>(0);
    isKiller = inData.Get<bool>(1);
    view.diffical->SetText(Localize(Utilities::ToUpper(solved->groupId)));
    view.time->SetText(Localize("TIME") + ": " + Utilities::FormatTimer(solved->elapsedTime));
    // Builds a second `PuzzleData` from the file text, shift and group of the solved one, so that
    // the board gets an object of its own and the player's solved puzzle is left as it is.
    StartRoutine(ShowBoard(PuzzleData::FromFile(solved->FileText(), solved->shiftAmount, solved->groupId)));
    AdClientManager::Instance()->HideBanner();
}

void StageCompleteShare::OnHiding() {
    SharePopup::OnHiding();
    AdClientManager::Instance()->ShowBanner();
}

Routine StageCompleteShare::ShowBoard(std::shared_ptr<PuzzleData> newData) {
    PuzzleBoard& board = *view.puzzleBoard;
    // It still holds the puzzle that was shared last.
    board.GetNode().Group().SetAlpha(0);
    co_await GameConst::WaitPoint1;
    // The board is kept between showings, so it is initialized only the first time; the setup
    // below runs every time.
    if (!std::exchange(isInit, true)) board.InitializeWithouPlay();
    Log::Info("newData.boardSize {}", newData->boardSize);
    board.SetIsKiller(isKiller);
    board.SetupWithoutPlay(std::move(newData));
    board.GetNode().Group().SetAlpha(1);
    Log::Info("newData.boardSize end");
}

}  // namespace Pellorin::Sudoku
