/*
 * Order matters: the main screen needs the bottom bar for its calendar button, and the top bar
 * needs the main screen's title.
 */
#include "home/layout/HomeLayout.h"

#include "home/layout/HomeParts.h"

using namespace Pellorin::Sudoku;

void BuildHome(kit::Stage& stage) {
    BottomBar& bottomBar = BuildBottomBar(stage);
    Node& gameName = BuildMainScreen(stage, bottomBar);
    BuildTopBar(stage, gameName);
    BuildStatsScreen(stage);
    BuildSettings(stage);
    BuildSharePopups(stage);
}
