/*
 * Declares the functions that build the player's popups, with forward declarations in place of
 * includes.
 */
#pragma once

namespace kit {
class Stage;
}

namespace Pellorin::Sudoku {

class UserDataManager;

void BuildPlayInfoPopup(kit::Stage& stage);
void BuildLevelUpPopup(kit::Stage& stage);
void BuildAvatarPopup(kit::Stage& stage, const UserDataManager& user);

}  // namespace Pellorin::Sudoku
