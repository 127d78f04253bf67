/*
 * Pops up a panel with three bricks, the new best one between its neighbours, and asks for an
 * interstitial at the same time. The confirm button only runs closeAction, so whoever set that
 * action must call Hide.
 */
#include "bricks/widgets/NewBestScorePanel.h"

#include "bricks/game/BricksGameController.h"
#include "bricks/game/NumberedBrick.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Pellorin::Bricks {

namespace {

constexpr float POP_SECONDS = 0.35f;

// The colour follows from the number. A brick that the view leaves out is skipped.
void ShowBrick(NumberedBrick* brick, int number) {
    if (!brick) return;
    brick->SetNumber(number);
    brick->SetColorIndex(BricksGameController::GetColorIndex(number));
}

}  // namespace

void NewBestScorePanel::OnCreate() {
    if (view.confirmButton) view.confirmButton->onClick.Subscribe(*this, &NewBestScorePanel::OnConfirm);
}

void NewBestScorePanel::OnConfirm() {
    if (closeAction) closeAction();
}

void NewBestScorePanel::ShowNewBrick(int number) {
    Node& node = GetNode();
    node.SetActive(true);
    // The tween starts from this smaller size, and OutBack carries it a little past full size
    // before it settles.
    node.SetScale(0.6f);
    Tween::Scale(node, 1, POP_SECONDS).SetEase(Ease::OutBack).Unscaled();
    // A new best of 64 shows 32, 64 and 128.
    ShowBrick(view.preNumBrick, number / 2);
    ShowBrick(view.newNumBrick, number);
    ShowBrick(view.nextNumBrick, number * 2);
    // This interstitial goes to the network itself, not through the ad client manager; nothing waits for it.
    ShowPlacement(*this, INTERSTITIAL_PLACEMENT);
}

void NewBestScorePanel::Hide() {
    GetNode().SetActive(false);
}

}  // namespace Pellorin::Bricks
