/*
 * Builds the four dialogs that can interrupt a game: game over, pause, rating and quitting. Each
 * function lays out its widgets in a `kit::Dialog` and then adds the popup component, handing it
 * pointers to the widgets it has to change. Button actions are bound to the dialog's root node, so
 * they can be made before the component exists. The order of the calls that add to a body is the
 * order on the screen.
 */
#include "framework/Edition.h"
#include "framework/helpers/OpenLinkButton.h"
#include "framework/kit/Kit.h"
#include "play/GameManager.h"
#include "play/layout/InGameLayouts.h"
#include "play/popups/GameOverPopup.h"
#include "play/popups/GamePausePopup.h"
#include "play/popups/RateUsPopup.h"

using Pellorin::Sudoku::GameManager;

namespace {

void BuildGameOver(kit::Stage& stage) {
    // The back key does not close this one, so the player has to pick one of the choices offered.
    kit::Dialog dialog(stage, "game_over",
                       {.title = "GAME_OVER", .picture = "illustrations/broken_heart", .closesOnBack = false});
    kit::Paragraph(dialog.body, "LOST_GAME_TIPS");

    // The column goes to the popup as `adsButton`, so the button and its caption disappear
    // together when no rewarded ad is ready.
    Node& revive = kit::Column(dialog.body, {.gap = 10}, "revive");
    kit::AdButton(revive, "SECOND_CHANCE", kit::Call(&GameManager::ShowRewardAD));
    kit::Caption(revive, "SECOND_CHANCE_TIPS");

    Node& goOn = kit::Column(dialog.body, {.gap = 10}, "go_on");
    Button& again = kit::Button(goOn, "KEEP_GOING", kit::ClosePopup(dialog.root, false));
    kit::Caption(goOn, "KEEP_GOING_TIPS");

    Node& afresh = kit::Row(dialog.body);
    // Shared by both buttons of the row; only the name changes in between, so it must be set
    // before the second button is built.
    kit::ButtonLook lesser{.style = kit::ButtonStyle::Secondary, .name = "start_over", .height = 116, .fontSize = 38};
    kit::Button(afresh, "AGAIN", kit::Call(dialog.root, &GameOverPopup::StartOver), lesser).GetNode().Flex();
    lesser.name = "game_over_new_game";
    Button& newGame = kit::Button(afresh, "NEW_GAME", kit::OpenPopup("new_game"), lesser);
    newGame.GetNode().Flex();

    // `GameOverPopup` decides at each showing whether the revive column and the new game button
    // are visible.
    dialog.Add<GameOverPopup>({.adsButton = &revive, .newGameButton = &newGame, .againButton = &again});
}

void BuildPause(kit::Stage& stage) {
    kit::Dialog dialog(stage, "pause_popup", {.title = "PAUSED"});
    // The view is filled in step by step below and moved into the popup at the end, so it must not
    // be used after that.
    GamePausePopup::View view{.sprites = {"tips/undo", "tips/erase", "illustrations/auto_notes", "illustrations/hint",
                                          "tips/auto_complete", "tips/difficulty", "illustrations/quit", "tips/theme",
                                          "illustrations/calendar", "tips/statistics", "illustrations/welcome",
                                          "illustrations/chest_open"}};
    Node& figures = kit::Row(dialog.body, {.gap = kit::GAP, .padding = Insets::Sides(0, 12)}, "figures");
    view.timeTxt = &kit::Figure(figures, "TIME");
    view.mistakeTxt = &kit::Figure(figures, "PAUSE_MISTAKES");
    view.difficultyTxt = &kit::Figure(figures, "DIFFICULTY");

    Node& tip = kit::Column(dialog.body, {.gap = 12, .padding = Insets::All(40)}, "tip");
    kit::Layer(tip, "face", kit::Tone::INSET, {.radius = kit::CARD_RADIUS});
    // Built without a picture, and the two texts below have no content yet; the popup receives
    // pointers to all three.
    view.toolsIcon = &kit::Art(tip, {}, {400, 300}, "tip_picture");
    view.toolsName = &kit::Value(tip, "tip_name", {.size = kit::Font::SUBHEADING, .bold = true, .wrap = true});
    view.toolsDesc = &kit::Value(tip, "tip_text", {.tone = kit::Tone::SOFT_INK, .wrap = true});

    // One action for both the button and the dialog's close button, so that either way out resumes
    // the game.
    const Action resume = kit::Call(dialog.root, &GamePausePopup::Resume);
    kit::Button(dialog.body, "RESUME", resume, {.icon = "play"});
    dialog.OnCloseButton(resume);
    dialog.Add<GamePausePopup>(std::move(view));
}

void BuildRateUs(kit::Stage& stage) {
    kit::Dialog dialog(stage, "rate_us_popup", {.title = "RATE_US_TITLE", .picture = "illustrations/rate"});
    Node& picture = dialog.picture->GetNode();
    Node& killerPicture =
        kit::Art(dialog.frame, "illustrations/rate_killer", picture.Size(), "killer_picture").GetNode();
    // Same size and same sibling index as the standard picture, so the two are interchangeable in
    // the frame. `RateUsPopup` gets both.
    killerPicture.SetSiblingIndex(picture.SiblingIndex());

    kit::Paragraph(dialog.body, "RATE_TIPS");
    Button& rate = kit::Button(dialog.body, "RATE", kit::ClosePopup(dialog.root, false), {.icon = "star"});
    // Sits on the same button as the closing action, so a single tap serves both. The pages depend
    // on the edition.
    rate.GetNode().Add<Pellorin::OpenLinkButton>(Pellorin::OpenLinkButton::PagesOf(IsKillerEdition()));
    kit::Button(dialog.body, "RATE_LATER", kit::ClosePopup(dialog.root, true), {.style = kit::ButtonStyle::Quiet});
    dialog.Add<RateUsPopup>({.sudoku = &picture, .killerSudoku = &killerPicture});
}

void BuildQuit(kit::Stage& stage) {
    kit::Dialog dialog(stage, "quit_popup", {.title = "QUIT_TITLE", .picture = "illustrations/quit"});
    kit::Paragraph(dialog.body, "QUIT_TIPS");
    // Staying counts as cancelling the popup, as "RATE_LATER" does above.
    kit::Button(dialog.body, "QUIT_STAY", kit::ClosePopup(dialog.root, true));
    kit::Button(dialog.body, "QUIT_GAME", kit::Call(dialog.root, &Pellorin::Popup::QuitGame),
                {.style = kit::ButtonStyle::Secondary});
    // The plain base class is enough, since `QuitGame` is its own method.
    dialog.Add<Pellorin::Popup>();
}

}  // namespace

void BuildInGamePopups(kit::Stage& stage) {
    BuildGameOver(stage);
    BuildPause(stage);
    BuildRateUs(stage);
    BuildQuit(stage);
}
