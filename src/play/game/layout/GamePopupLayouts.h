#pragma once

namespace kit {
class Stage;
}

namespace Pellorin::Sudoku {

class GameManager;

void BuildDifficultyPopup(kit::Stage& stage, GameManager& game);
/// The first-launch question, the percentage banner and the two offers.
void BuildStartPopups(kit::Stage& stage);
void BuildCompletionPopups(kit::Stage& stage);

}  // namespace Pellorin::Sudoku
