/*
 * Borrows the live board for a walkthrough and gives it back afterwards. On showing, the popup
 * notes the board's place in the scene and asks the reminder for a technique. If there is one, the
 * dimming fades in, and only then does the board move into the holder and the panel rise. Hiding
 * stops the tweens and undoes the move, using the parent and sibling index noted at the start.
 */
#include "play/hints/SmartReminderPopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "play/board/PuzzleBoard.h"
#include "play/hints/SmartReminder.h"
#include "services/ads/AdClientManager.h"

namespace {

constexpr float FADE_SECONDS = 0.35f;
constexpr float DIM_ALPHA = 0.8f;
constexpr float PANEL_RISE = 150;

}  // namespace

void SmartReminderPopup::OnAttach() {
    view.smartReminder->onApplied.Subscribe(*this, [this] { Hide(false); });
}

void SmartReminderPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    puzzleBoard = inData.Get<Pellorin::Sudoku::PuzzleBoard*>(0);
    // Must be read before `BeginWalkthrough` moves the board, or the way back would be lost.
    preParent = puzzleBoard->GetNode().Parent();
    preSiblingIndex = puzzleBoard->GetNode().SiblingIndex();
    view.popupBg->SetAlpha(0);
    puzzleBoard->SetupSmartReminder(*view.smartReminder);
    view.smartReminder->GetNode().SetActive(true).SetY(0).Group().SetVisible(false);

    view.smartReminder->GetHintsType();
    if (view.smartReminder->HasTechnique()) {
        Tween::Fade(*view.popupBg, DIM_ALPHA, FADE_SECONDS).OnComplete([this] { BeginWalkthrough(); });
    } else {
        Hide(true);
    }
    AdClientManager::Instance()->HideBanner();
}

void SmartReminderPopup::BeginWalkthrough() {
    // The holder has to match the old parent before the board enters it, or the board would jump.
    CoverBoardParent();
    puzzleBoard->GetNode().SetParent(*view.curParent);
    view.smartReminder->ShowCellStateInStep();

    Node& panel = view.smartReminder->GetNode();
    Tween::Fade(panel.Group().SetInteractable(true).SetBlocksTouches(true), 1, FADE_SECONDS);
    Tween::Move(panel, {panel.Position().x, PANEL_RISE}, FADE_SECONDS);
}

/// So that the board stays exactly where it was on the screen.
void SmartReminderPopup::CoverBoardParent() {
    // A resize can come before the first showing, when no parent has been noted yet.
    if (!preParent) return;
    const Transform toCanvas = preParent->ToCanvas();
    // The size stays unscaled here, and the next line adds the scale: 1000 units at a scale of 0.9
    // cover 900 on the canvas.
    view.curParent->Place(Anchor::BottomLeft, toCanvas.origin, preParent->Size());
    view.curParent->SetPivot(preParent->Pivot()).SetScale({toCanvas.xAxis.x, toCanvas.yAxis.y});
}

void SmartReminderPopup::OnHiding() {
    Popup::OnHiding();
    Node& panel = view.smartReminder->GetNode();
    // Stops a fade still under way, whose completion would otherwise move the board after it has
    // been returned.
    Tween::KillAll(*view.popupBg);
    Tween::KillAll(panel);
    Tween::KillAll(panel.Group());

    Node& board = puzzleBoard->GetNode();
    board.SetParent(*preParent);
    // The index counts among the children of the parent, so it can only be set after the line
    // above.
    board.SetSiblingIndex(preSiblingIndex);
    puzzleBoard->SetIsShowHint(false);
    AdClientManager::Instance()->ShowBanner();
}
