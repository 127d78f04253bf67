#include <array>

#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "play/game/layout/GamePopupLayouts.h"
#include "play/game/popups/CompletedPercentPopup.h"
#include "play/game/popups/NewbeePopup.h"
#include "play/game/popups/StartExtraMistakesPopup.h"
#include "play/game/popups/StartGamePopup.h"

namespace Pellorin::Sudoku {

namespace {

namespace Tone = kit::Tone;

void BuildNewbeePopup(kit::Stage& stage) {
    constexpr std::array<std::string_view, 3> ANSWERS{"NEWBEE_NEW", "NEWBEE_SOME", "NEWBEE_OFTEN"};

    kit::Dialog dialog(stage, NewbeePopup::ID, {.title = "NEWBEE_TITLE", .picture = "illustrations/welcome"});
    kit::Paragraph(dialog.body, "NEWBEE_QUESTION");
    kit::Space(dialog.body, 0);
    for (int option = 0; option < std::ssize(ANSWERS); ++option) {
        kit::Button(dialog.body, ANSWERS[option], kit::Call(dialog.root, &NewbeePopup::SelectOption, option),
                    {.style = option == 0 ? kit::ButtonStyle::Primary : kit::ButtonStyle::Secondary});
    }
    dialog.Add<NewbeePopup>();
}

/// The board stays in sight behind the banner, and a tap anywhere starts the game early.
void BuildPercentPopup(kit::Stage& stage) {
    Node& root = stage.popups.AddChild(CompletedPercentPopup::ID);
    Node& backdrop = kit::Panel(root, "skip_banner", Tone::BACKDROP).GetNode();
    backdrop.Group().SetAlpha(0.35f);
    backdrop.Add<KeepInView>(KeepInView::Kind::Backdrop);
    backdrop.Add<Button>().onClick.Subscribe(backdrop, kit::ClosePopup(root, false));

    Node& banner = kit::Column(root, {.gap = kit::GAP, .padding = Insets::Sides(kit::MARGIN, 52)}, "banner");
    banner.Place(Anchor::Center, {0, 120}, {1080 - 2 * kit::MARGIN, 0}).FitHeight();
    kit::Layer(banner, "face", Tone::NAVY, {.radius = kit::CARD_RADIUS});
    kit::Icon(banner, "target", 84, Tone::COLLECT);
    Text& message = kit::Value(banner, "percent_text", {.size = 40, .bold = true, .tone = Tone::ON_NAVY, .wrap = true});

    auto& popup = root.Add<CompletedPercentPopup>({.percentTxt = &message, .percentBg = &banner});
    popup.Configure({.animDuration = 0.2f});
    stage.Register(popup);
}

StartOfferPopup::View BuildOffer(kit::Dialog& dialog, std::string_view explanationKey) {
    Text& explanation = kit::Paragraph(dialog.body, explanationKey);
    auto& watch =
        kit::AdButton(dialog.body, "WATCH_ADS", kit::Call(dialog.root, &StartOfferPopup::OnRewardAdButtonClick));
    auto& decline =
        kit::Button(dialog.body, "NO_THANKS", kit::ClosePopup(dialog.root, true), {.style = kit::ButtonStyle::Quiet});
    return {.rewardAdButton = &watch.GetNode(), .noThxBtn = &decline.GetNode(), .freeHintsTxt = &explanation.GetNode()};
}

void BuildHintOffer(kit::Stage& stage) {
    kit::Dialog dialog(stage, StartGamePopup::ID, {.title = "FREE_HINTS"});
    Node& scene = dialog.body.AddChild("scene").PreferHeight(420);
    Node& glow = scene.AddChild("glow");
    kit::Rays(glow, 460);
    kit::Art(glow, "illustrations/hint", {300, 300});

    Node& counter = kit::Panel(scene, "hint_counter", Tone::COLLECT_WASH, {.radius = ROUND}).GetNode();
    counter.Place(Anchor::Center, {310, 160}, {180, 72});
    kit::Art(counter, "illustrations/hint", {100, 100}).GetNode().SetPosition({-76, 10});
    Text& count = kit::Value(counter, "hints_owned", {.bold = true, .tone = Tone::COLLECT_INK});
    count.GetNode().Stretch({.left = 56, .right = 16});
    Node& flying = kit::Art(scene, "illustrations/hint", {240, 240}, "flying_hint").GetNode();

    dialog.Add<StartGamePopup>({.offer = BuildOffer(dialog, "FREE_HINTS_TIPS"),
                                .hintNumTxt = &count,
                                .hintLightImg = &glow,
                                .hintAreaImg = &counter,
                                .rtImg = &flying});
}

void BuildMistakesOffer(kit::Stage& stage) {
    kit::Dialog dialog(stage, StartExtraMistakesPopup::ID,
                       {.title = "EXTRA_MISTAKE", .picture = "illustrations/extra_heart"});
    dialog.Add<StartExtraMistakesPopup>(BuildOffer(dialog, "EXTRA_MISTAKE_TIPS"));
}

}  // namespace

void BuildStartPopups(kit::Stage& stage) {
    BuildNewbeePopup(stage);
    BuildPercentPopup(stage);
    BuildHintOffer(stage);
    BuildMistakesOffer(stage);
}

}  // namespace Pellorin::Sudoku
