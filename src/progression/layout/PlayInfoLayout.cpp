#include "engine/widgets/Slider.h"
#include "framework/kit/Kit.h"
#include "progression/avatars/AvatarBehaviour.h"
#include "progression/layout/PlayerLayouts.h"
#include "progression/layout/PlayerWidgets.h"
#include "progression/level/PlayInfoPopup.h"

namespace Pellorin::Sudoku {
namespace {

namespace Font = kit::Font;
namespace Tone = kit::Tone;

void BuildLevelCard(Node& parent, PlayInfoPopup::View& view) {
    Node& card = kit::HeroCard(parent, "level_card").PreferHeight(360);
    card.Add<RowLayout>(LinearOptions{.gap = kit::GAP, .padding = {kit::GAP, 56, 0, 0}});
    Node& avatar = BuildAvatar(card, 310, AvatarMarks::RedDotAndPencil).GetNode().SetName("edit_avatar");
    kit::Tappable(avatar, kit::Call(avatar, &PlayInfoPopup::ShowAvatarSelect));

    Node& level = kit::Column(card, {.gap = 14, .justify = Align::Center}).Flex();
    view.levelTxt = &kit::Value(level, "player_level",
                                {.size = 104, .bold = true, .tone = Tone::ON_HERO, .align = TextAlign::Left});
    view.levelExpProgress = &kit::Meter(level, "player_exp_bar", 26, Tone::COLLECT);
    kit::Paint(*view.levelExpProgress->GetNode().GetGraphic(), "hero_track");
    Node& line = kit::Row(level);
    kit::Words(line, "EXPERIENCE", {.tone = Tone::ON_HERO, .align = TextAlign::Left}).GetNode().Flex();
    view.curExpTxt = &kit::Value(line, "player_exp", {.bold = true, .tone = Tone::ON_HERO});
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
    dialog.Add<PlayInfoPopup>(std::move(view));
}

}  // namespace Pellorin::Sudoku
