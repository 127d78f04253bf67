/*
 * Fills the pause popup from the three values it is shown with, and adds a tip drawn at random.
 * One index picks the tip's name, description and icon, so the key table and the view's sprites
 * must keep the same order. Resuming hides the popup before it turns to the game.
 */
#include "play/popups/GamePausePopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Edition.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "platform/Platform.h"
#include "play/GameManager.h"
#include "services/analytics/AnalyticsHelper.h"

using namespace Pellorin;
using namespace Pellorin::Sudoku;

namespace {

/// The key of each tip's name. With "_Desc" it is the key of its description.
constexpr std::array<std::string_view, GamePausePopup::TIP_COUNT> TIP_KEYS{
    "ROOM_Undo",       "ROOM_Erase", "ROOM_AutoNote",        "ROOM_Hint",       "ROOM_AutoComplete", "ROOM_Difficulty",
    "ROOM_Dark_Theme", "ROOM_Theme", "ROOM_Daily_Challenge", "ROOM_Statistics", "ROOM_How_To_Play",  "ROOM_Daily_Goal"};
/// The Killer edition has no auto-notes tool to tell of.
constexpr int AUTO_NOTES_TIP = 2;

int DrawTip() {
    if (!IsKillerEdition()) return Machine().random.Range(0, GamePausePopup::TIP_COUNT);
    const int tip = Machine().random.Range(0, GamePausePopup::TIP_COUNT - 1);
    // Eleven numbers are drawn for twelve tips, and the draw steps over the tip left out: 1 stays
    // 1, 2 becomes 3 and 10 becomes 11.
    return tip < AUTO_NOTES_TIP ? tip : tip + 1;
}

}  // namespace

void GamePausePopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    AnalyticsHelper::Event("SHOW_GAME_PAUSE");
    view.timeTxt->SetText(Utilities::FormatTimer(inData.Get<float>(0)));
    view.mistakeTxt->SetText(fmt::format("{}/{}", inData.Get<int>(1), GameManager::Instance()->MaxMistakes()));
    view.difficultyTxt->SetText(Localize(Utilities::ToUpper(inData.Get<std::string>(2))));
    ShowTips();
}

void GamePausePopup::ShowTips() {
    const int tip = DrawTip();
    view.toolsName->SetText(Localize(TIP_KEYS[tip]));
    view.toolsDesc->SetText(Localize(fmt::format("{}_Desc", TIP_KEYS[tip])));
    view.toolsIcon->SetSprite(view.sprites[tip]);
}

void GamePausePopup::Resume() {
    Hide(false);
    // Without the check, a second call would press pause on a game that already runs.
    if (GameManager& game = *GameManager::Instance(); game.IsPaused()) game.PressPauseGame(false);
}
