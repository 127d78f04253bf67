/*
 * Builds the player's card as a tree of nodes and gathers, along the way, the widgets that change
 * at run time. The level card fills the text and slider pointers of a PlayInfoPopup::View, the
 * chart builder supplies its chart, and the finished view goes to the popup component. The popup
 * later writes through these pointers without checking them, so the view must be complete before
 * it is handed over.
 */
#include "engine/widgets/Slider.h"
#include "framework/kit/Kit.h"
#include "progression/avatars/AvatarBehaviour.h"
#include "progression/layout/PlayerLayouts.h"
#include "progression/layout/PlayerWidgets.h"
#include "progression/level/PlayInfoPopup.h"

namespace Pellorin::Sudoku {
namespace {

namespace Tone = kit::Tone;

void BuildPortrait(Node& parent) {
    Node& portrait = parent.AddChild("portrait").PreferHeight(350);
    kit::Rays(portrait, 440).SetColor(Color::White().WithAlpha(0.4f));
    Node& avatar = BuildAvatar(portrait, 350, AvatarMarks::RedDotAndPencil).GetNode().SetName("edit_avatar");
    // The popup component does not exist yet at this point, so the tap is described by a node and
    // a method rather than by a popup object.
    kit::Tappable(avatar, kit::Call(avatar, &PlayInfoPopup::ShowAvatarSelect));
}

void BuildLevelCard(Node& parent, PlayInfoPopup::View& view) {
    Node& card = kit::HeroCard(parent, "level_card").Flex(0.7f).MinHeight(570);
    card.Add<ColumnLayout>(LinearOptions{.gap = 12, .padding = {64, 64, 24, 48}, .justify = Align::Center});
    BuildPortrait(card);

    Node& line = kit::Row(card, {.gap = 16, .align = Align::End}).PreferHeight(96);
    view.levelTxt = &kit::Value(line, "player_level", {.size = 84, .bold = true, .tone = Tone::ON_HERO});
    kit::Spring(line);
    kit::Words(line, "EXPERIENCE", {.tone = Tone::ON_HERO}).GetNode().PreferHeight(64);
    view.curExpTxt = &kit::Value(line, "player_exp", {.bold = true, .tone = Tone::ON_HERO});
    view.curExpTxt->GetNode().PreferHeight(64);
    view.levelExpProgress = &kit::Meter(card, "player_exp_bar", 26, Tone::COLLECT);
    kit::Paint(*view.levelExpProgress->GetNode().GetGraphic(), "hero_track");
}

}  // namespace

void BuildPlayInfoPopup(kit::Stage& stage) {
    kit::Dialog dialog(stage, "player_info_popup", {.title = "PLAYER_PROFILE", .style = kit::DialogStyle::Page});
    PlayInfoPopup::View view;
    BuildLevelCard(dialog.body, view);
    view.chart = BuildAbilityChart(dialog.body);
    kit::Caption(dialog.body, "ABILITIES_TIPS");
    kit::Button(dialog.body, "SHARE", kit::Call(dialog.root, &PlayInfoPopup::Share),
                {.icon = "share", .name = "share_profile"});
    // Comes last, since it takes the view that the calls above have filled.
    dialog.Add<PlayInfoPopup>(std::move(view));
}

}  // namespace Pellorin::Sudoku
