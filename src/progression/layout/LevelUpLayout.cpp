/*
 * Builds the popup for a new level: a badge with the level, the abilities gained, a reward with
 * two ways to collect it, and the hints and auto-notes owned. The parts appear in the order in
 * which they are added to the dialog's body, so moving a build step moves its part on the card.
 * Each step also stores pointers in one LevelUpPopup::View, which goes to the component at the
 * end. Level, gains and reward are left blank here.
 */
#include "framework/kit/Kit.h"
#include "progression/layout/PlayerLayouts.h"
#include "progression/level/LevelUpPopup.h"

namespace Pellorin::Sudoku {
namespace {

namespace Font = kit::Font;
namespace Tone = kit::Tone;

// The key gives both the row's words and, through NameOfKey, the names of its nodes.
struct AbilityLook {
    std::string_view key;
    std::string_view icon;
};

/// By `AbilityType`.
constexpr std::array<AbilityLook, 5> ABILITIES{{{"MEMORY", "book"},
                                                {"LOGIC", "grid"},
                                                {"RESPONSIVENESS", "bolt"},
                                                {"OBSERVATION", "eye"},
                                                {"ATTENTION", "target"}}};

LevelUpPopup::AbilityRow BuildAbilityRow(Node& parent, const AbilityLook& look) {
    const std::string name = kit::NameOfKey(look.key);
    Node& row = kit::Row(parent, {.gap = kit::GAP}, name + "_row").PreferHeight(68);
    kit::Icon(row, look.icon, 48, Tone::ACCENT_INK);
    kit::Words(row, look.key, {.align = TextAlign::Left}).GetNode().Flex();
    // The pair is the whole row and its gain text, so the popup can hide a row as well as fill it.
    return {&row,
            &kit::Value(row, name + "_gain", {.size = Font::SUBHEADING, .bold = true, .tone = Tone::SUCCESS_INK})};
}

Text& BuildBadge(Node& parent) {
    // As high as the picture, while the words that follow in the body start below it.
    Node& showcase = parent.AddChild("showcase").PreferHeight(400);
    kit::Rays(showcase, 450);
    Node& badge = kit::Art(showcase, "illustrations/level_up", {533, 400}).GetNode();
    Text& level = kit::Value(badge, "new_level", {.size = 56, .bold = true, .tone = Tone::ON_HERO});
    level.GetNode().Place(Anchor::Center, {}, {175, 92});
    return level;
}

void BuildReward(Node& parent, LevelUpPopup::View& view) {
    Node& reward = kit::Column(parent, {.gap = 20}, "reward");
    Node& line = kit::Row(reward, {.gap = 16, .justify = Align::Center});
    // Built without a sprite, as the reward differs from level to level; the popup sets it through
    // rewardImg.
    view.rewardImg = &kit::Art(line, {}, {110, 110}, "reward_picture");
    kit::Words(line, "LEVEL_REWARD", {.size = Font::SUBHEADING, .bold = true});
    // The key is empty because the caption changes; the caption text itself is kept so that the
    // popup can write it.
    view.btnX2Txt = kit::AdButton(reward, "", kit::Call(reward, &LevelUpPopup::Collectx3), "level_reward_ad").Caption();
    view.btnTxt = kit::Button(reward, "", kit::Call(reward, &LevelUpPopup::Collect),
                              {.style = kit::ButtonStyle::Secondary, .name = "level_reward"})
                      .Caption();
    // Holds the whole reward column with its picture and both buttons, not a single button.
    view.TapButton = &reward;
}

}  // namespace

void BuildLevelUpPopup(kit::Stage& stage) {
    kit::Dialog dialog(stage, "level_up_popup", {.title = "LEVEL_UP", .closesOnBack = false});
    // The card grows as its rows appear; hung from its upper edge, it keeps the badge still meanwhile. The edge lies
    // below the toasts, which tell of the medals won with the same game.
    dialog.frame.SetPivot(Anchor::Top).SetY(700);
    // BuildBadge runs while the view is being made, which puts the badge first in the body, above
    // the gains.
    LevelUpPopup::View view{.content = &dialog.body, .levelTxt = &BuildBadge(dialog.body)};

    view.arrb = &kit::Panel(dialog.body, "ability_gains", Tone::INSET, {.radius = 32}).GetNode();
    view.arrb->Add<ColumnLayout>(LinearOptions{.padding = Insets::Sides(40, 16)});
    // Row i stands for ABILITIES[i], so abilityRows follows the same order; a new ability needs a
    // place in both arrays.
    for (std::size_t index = 0; index < ABILITIES.size(); ++index) {
        view.abilityRows[index] = BuildAbilityRow(*view.arrb, ABILITIES[index]);
    }
    BuildReward(dialog.body, view);

    Node& wallet = kit::Row(dialog.body, {.gap = kit::GAP, .justify = Align::Center}, "wallet");
    view.hintTxt = &kit::Chip(wallet, "owned_hints", "hint", Tone::INSET, Tone::SOFT_INK);
    view.autoTxt = &kit::Chip(wallet, "owned_auto_notes", "auto_notes", Tone::INSET, Tone::SOFT_INK);
    // Chip gives back its text, so the parent is taken to show or hide the whole chip with its
    // icon.
    view.hintAreaImg = view.hintTxt->GetNode().Parent();
    view.autoAreaImg = view.autoTxt->GetNode().Parent();
    // Hung from the root and not the body, so that the confetti takes no room in the card and does
    // not move as the card grows.
    kit::Confetti(dialog.root.AddChild("celebration").Place(Anchor::Center, {0, 420}, {}));
    dialog.Add<LevelUpPopup>(std::move(view));
}

}  // namespace Pellorin::Sudoku
