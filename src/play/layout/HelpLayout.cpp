/*
 * Builds the two help dialogs, classic and Killer, from lists of rule pages. Each page is a small
 * board diagram with a heading and an explanation, and the pages lie in one paged view above the
 * dots and buttons. Both dialogs share the goal page and the same `HelpPopup` wiring, so a rule is
 * added by extending a list; the number of dots follows from it.
 */
#include "engine/widgets/PagedView.h"
#include "framework/kit/Kit.h"
#include "play/layout/BoardDiagram.h"
#include "play/layout/InGameLayouts.h"
#include "play/popups/HelpPopup.h"

namespace {

// Divides evenly by 9 and by 3, giving cells of 68 and 204.
constexpr float DIAGRAM_SIDE = 612;
constexpr float PAGE_HEIGHT = 970;

struct RulePage {
    /// Of the heading. With "_TEXT" it is the key of the explanation.
    std::string_view key;
    BoardDiagram diagram;
};

// The marked row, column and box each hold 1 to 9 once. The selected 8 is where the row and the
// column cross, so a change to one digit must keep all three complete.
RulePage GoalPage() {
    return {"RULE_GOAL",
            {.digits = {"827....4.", "394....5.", "651....3.", ".......9.", ".......1.", ".......2.", ".......6.",
                        "275946183", ".......7."},
             .marks = {"uuu....u.", "uuu....u.", "uuu....u.", ".......u.", ".......u.", ".......u.", ".......u.",
                       "uuuuuuusu", ".......u."}}};
}

std::vector<RulePage> ClassicRules() {
    return {GoalPage(),
            {"RULE_PLACE", {.digits = {"827", "354", "691"}, .marks = {"...", ".s.", "..."}}},
            {"RULE_NOTES",
             {.digits = {"8.7", "3..", "691"},
              .marks = {"...", ".u.", "..."},
              .notes = {{0, 1, "25"}, {1, 1, "245"}, {1, 2, "24"}}}},
            {"RULE_MISTAKES", {.digits = {"4.2", "1.8", ".74"}, .marks = {"u..", "...", "..x"}}}};
}

std::vector<RulePage> KillerRules() {
    return {GoalPage(),
            {"RULE_CAGES",
             {.digits = {"82.", "..4", "..9"},
              .marks = {"uu.", "..u", "..u"},
              .cages = {{0, 0, 1, 2, 10}, {1, 2, 2, 1, 13}}}},
            {"RULE_CAGE_REPEATS",
             {.digits = {"...", "13.", "..."}, .marks = {"...", "uu.", "..."}, .cages = {{1, 0, 1, 2, 4}}}},
            {"RULE_45",
             {.digits = {"...", "...", "..7"},
              .marks = {"...", "...", "..s"},
              .cages = {{0, 0, 1, 2, 10}, {0, 2, 2, 1, 5}, {1, 0, 2, 2, 23}}}}};
}

void BuildPage(Node& content, const RulePage& rule) {
    Node& page = kit::Column(content, {.gap = 12, .padding = {.left = 8, .right = 8, .top = 16}}, "page");
    BuildBoardDiagram(page, rule.diagram, DIAGRAM_SIDE);
    kit::Space(page, 16);
    kit::Words(page, rule.key, {.size = kit::Font::HEADING, .bold = true});
    Text& text = kit::Paragraph(page, std::string(rule.key) + "_TEXT");
    TextStyle style = text.Style();
    // The text node takes up the spare height, so a short explanation would otherwise not start
    // right below the heading.
    style.vAlign = TextVAlign::Top;
    text.SetStyle(style);
    text.GetNode().Flex();
}

/// The dots are blue and white in every theme, so they sit on a dark pill.
std::vector<Image*> BuildDots(Node& parent, std::size_t count) {
    Node& pill = kit::Row(parent, {.gap = 18, .padding = Insets::Sides(22)}, "page_dots").PreferHeight(44).Hug();
    kit::Layer(pill, "face", kit::Tone::NAVY, {.radius = ROUND});
    std::vector<Image*> dots(count);
    for (Image*& dot : dots) {
        dot = &kit::Panel(pill, "dot", kit::Tone::NONE, {.radius = ROUND});
        dot->GetNode().Prefer(18, 18);
    }
    return dots;
}

void BuildHelp(kit::Stage& stage, std::string id, const std::vector<RulePage>& rules) {
    kit::Dialog dialog(stage, std::move(id), {.title = "HOW_TO_PLAY"});
    Node& viewport = dialog.body.AddChild("pages").PreferHeight(PAGE_HEIGHT);
    Node& content = viewport.AddChild("content");
    for (const RulePage& rule : rules) BuildPage(content, rule);
    auto& pages = viewport.Add<PagedView>({.content = &content});

    // Takes the node and not the popup, which is only added at the end. The close button and the
    // last button share this action.
    const Action close = kit::Call(dialog.root, &HelpPopup::ClickClose);
    dialog.OnCloseButton(close);
    // The braces are evaluated in order, so the dots, "NEXT" and "RULES_GOT_IT" enter the body in
    // that order, below the pages.
    dialog.Add<HelpPopup>({
        .pages = &pages,
        .images = BuildDots(dialog.body, rules.size()),
        .nextButton = &kit::Button(dialog.body, "NEXT", Bind(pages, &PagedView::Next), {.name = "help_next"}),
        .doneButton = &kit::Button(dialog.body, "RULES_GOT_IT", close, {.name = "help_done"}),
    });
}

}  // namespace

void BuildHelpPopups(kit::Stage& stage) {
    BuildHelp(stage, "help_popup", ClassicRules());
    BuildHelp(stage, "killerHelpPopup", KillerRules());
}
