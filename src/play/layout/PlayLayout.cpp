/*
 * Assembles everything around a game on one stage. The game screen is built first because the game
 * manager is created from its result, and the difficulty popup in turn needs that manager.
 */
#include "play/layout/PlayLayout.h"

#include "framework/kit/Stage.h"
#include "play/board/layout/GameScreenLayout.h"
#include "play/daily/layout/DailyLayout.h"
#include "play/game/layout/GamePopupLayouts.h"
#include "play/layout/InGameLayouts.h"

using namespace Pellorin::Sudoku;

void BuildPlay(kit::Stage& stage) {
    GameManager& game = stage.AddManager<GameManager>("game_manager", BuildGameScreen(stage));
    BuildDifficultyPopup(stage, game);
    BuildStartPopups(stage);
    BuildInGamePopups(stage);
    BuildHelpPopups(stage);
    BuildThemePopup(stage);
    BuildSmartHintPopup(stage);
    BuildCompletionPopups(stage);
    BuildDailyChallenge(stage);
}
