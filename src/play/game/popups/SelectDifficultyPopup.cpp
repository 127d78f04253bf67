/*
 * Runs the sheet for choosing a new game. Showing it sets up the restart button from the game
 * manager's state and then slides the container in; hiding slides it out. Both directions go
 * through `SlideTo`, which moves and fades the same container.
 */
#include "play/game/popups/SelectDifficultyPopup.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/GameConst.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "framework/tween/UIAnimation.h"
#include "play/GameManager.h"
#include "puzzle/PuzzleData.h"

using Pellorin::UIAnimation;
using Pellorin::Sudoku::GameManager;

void SelectDifficultyPopup::OnShowing(const Pellorin::PopupData&) {
    GameManager& game = *GameManager::Instance();
    if (game.NotDailyActivePuzzleData()) Log::Info("isOver {}", game.NotDailyActivePuzzleData()->isOver);
    view.restartButton->SetActive(game.HasUnfinishedGame());
    // The label is rebuilt at each showing because the unfinished game's group may differ. The
    // group's name is upper-cased to serve as a localization key.
    if (game.HasUnfinishedGame()) {
        const std::string groupName = Localize(Pellorin::Utilities::ToUpper(game.NotActivePuzzleDifficultyStr()));
        view.restartBtnTxt->SetText(Localize("GAME_RESTART") + "(" + groupName + ")");
    }
    PlayShowAnim();
}

void SelectDifficultyPopup::OnHiding() {
    Popup::OnHiding();
    PlayHideAnim();
}

void SelectDifficultyPopup::GameRestart() {
    GameManager::Instance()->RestartUnfinishedGame();
}

Routine SelectDifficultyPopup::startPlayShow() {
    co_await GameConst::WaitPoint25;
    PlayShowAnim();
}

void SelectDifficultyPopup::PlayShowAnim2() {
    Log::Info("PlayShowAnim2 call");
    UIAnimation& fade = UIAnimation::Alpha(view.uiContainer->Group(), 0, 1, 0.3f);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
    UIAnimation& rise = UIAnimation::PositionY(*view.uiContainer, -1850, -450, 0.3f);
    rise.style = UIAnimation::Style::EaseIn;
    rise.Play();
}

// Both kinds of running tween are stopped first. Otherwise a hide that starts during the 0.35 s
// entrance would compete with it for position and alpha.
void SelectDifficultyPopup::SlideTo(float y, float alpha, float seconds) {
    Node& container = *view.uiContainer;
    Tween::KillAll(container);
    Tween::KillAll(container.Group());
    Tween::Move(container, {0, y}, seconds).SetEase(Ease::OutCubic);
    Tween::Fade(container.Group(), alpha, seconds).SetEase(Ease::OutCubic);
}
