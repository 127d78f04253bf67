/*
 * Builds the walkthrough popup in three layers: a black backdrop, a holder for the borrowed board,
 * and the panel with the texts and step buttons. The order in which they are added to the root
 * matters, as the board must end up above the dimming and below the panel. `SmartReminderPopup`
 * animates the layers, and `SmartReminder` on the panel handles the steps.
 */
#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "play/hints/SmartReminder.h"
#include "play/hints/SmartReminderPopup.h"
#include "play/layout/InGameLayouts.h"

namespace {

SmartReminder& BuildPanel(Node& root) {
    // The panel rises by 150 as it appears, and comes to rest a margin above the lower edge.
    Node& anchor = root.AddChild("panel_anchor").DockBottom(0, {.bottom = kit::MARGIN - 150});
    Node& panel = kit::Card(anchor, "walkthrough", 48).DockBottom(470, Insets::Sides(kit::GAP));
    panel.Add<ColumnLayout>(LinearOptions{.gap = 8, .padding = {40, 40, 24, 36}});

    Node& heading = kit::Row(panel, {.gap = 20}, "heading");
    kit::IconDisc(heading, "hint", 80, kit::Tone::COLLECT_INK, kit::Tone::COLLECT_WASH);
    Text& name =
        kit::Value(heading, "hint_title", {.size = kit::Font::HEADING, .bold = true, .align = TextAlign::Left});
    name.GetNode().Flex().Add<KeepInView>(KeepInView::Kind::Reading);
    kit::IconButton(heading, "close", "close", kit::ClosePopup(root, true));

    Text& text = kit::Value(panel, "hint_text", {.size = kit::Font::BODY + 2, .align = TextAlign::Left, .wrap = true});
    text.GetNode().Flex();

    Node& steps = panel.AddChild("steps").PreferHeight(116);
    // `look` is taken by value, so setting the height leaves the caller's look alone.
    const auto stepButton = [&](std::string_view key, kit::ButtonLook look, auto method, Vec2 side) {
        look.height = 116;
        return &kit::Button(steps, key, kit::Call(panel, method), look).GetNode().Place(side, {}, {360, 116});
    };
    return panel.Add<SmartReminder>({
        .foncNameTxt = &name,
        .foncDesTxt = &text,
        .pageNumTxt = &kit::Value(steps, "hint_page", {.bold = true, .tone = kit::Tone::SOFT_INK}),
        .preButton = stepButton("SR_PREVIOUS", {.style = kit::ButtonStyle::Secondary, .name = "hint_previous"},
                                &SmartReminder::PreStep, Anchor::Left),
        .nextButton = stepButton("NEXT", {.name = "hint_next"}, &SmartReminder::NextStep, Anchor::Right),
        .applyButton = stepButton("SR_APPLY", {.name = "hint_apply"}, &SmartReminder::Apply, Anchor::Right),
    });
}

}  // namespace

void BuildSmartHintPopup(kit::Stage& stage) {
    Node& root = stage.popups.AddChild("smartReminderPopup");
    Image& dimming = kit::Panel(root, "backdrop", kit::Tone::NONE);
    // Black in every theme. The popup sets the opacity, from 0 up to its dimming value.
    dimming.SetColor(Color::Black());
    dimming.GetNode().BlockTouches().Add<KeepInView>(KeepInView::Kind::Backdrop);

    Node& boardHolder = root.AddChild("board_holder");
    boardHolder.Group().SetBlocksTouches(false);
    // The panel is built inside this argument, after the holder, which puts it on top.
    stage.Register(root.Add<SmartReminderPopup>(
        {.popupBg = &dimming, .curParent = &boardHolder, .smartReminder = &BuildPanel(root)}));
}
