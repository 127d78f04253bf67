#pragma once

namespace kit {
class Stage;
}

/// The game manager, the game screen, and the popups before, during and after a game.
void BuildPlay(kit::Stage& stage);
