/*
 * Builds the statistics screen, and the grid of ten figures that the share card uses too. The
 * screen is one column: a card of tabs, the figures, and a share button. While the tabs are built
 * they enter their toggles and labels in the view, and `StatsScreen` is added only when that view
 * is complete. The grid comes from a table that pairs each tile's look with the member of
 * `StatsFigures` that is to point at its text.
 */
#include <array>
#include <span>

#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "framework/Edition.h"
#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "home/layout/HomeParts.h"
#include "home/stats/StatsListItem.h"
#include "home/stats/StatsScreen.h"

namespace Pellorin::Sudoku {

namespace {

using namespace kit;

/// After the daily tab, in the order of the edition's groups.
constexpr std::array CLASSIC_TABS{"4X4", "6X6", "EASY", "MEDIUM", "HARD", "EXPERT", "16X16"};
constexpr std::array KILLER_TABS{"EASY", "MEDIUM", "HARD", "EXPERT"};
// Counts the daily tab as well.
constexpr std::size_t MOST_TABS_IN_A_ROW = 5;

void BuildTab(Node& row, std::string_view key, std::string_view name, ToggleGroup& group, StatsScreen::View& view) {
    Node& tab = row.AddChild("stats_" + NameOfKey(name)).Flex();
    Node& face = Layer(tab, "face", "tab_button_selected", {.radius = ROUND}).GetNode().Stretch(Insets::All(10));
    // Hidden until the toggle's state changes to on.
    face.SetActive(false);
    Text& label = Words(tab, key, {.bold = true, .tone = "tab_text_unselected"});
    label.GetNode().Stretch(Insets::Sides(18));

    auto& toggle = tab.Add<Toggle>();
    tab.Add<KeepInView>();
    toggle.SetGroup(group);
    AddTapFeedback(toggle, {.fadesWhenDisabled = false});
    // The references outlive this function because the face and the toggle both belong to the
    // tab's nodes, not to this call.
    toggle.onStateChanged.Subscribe(face, [&face, &toggle] { face.SetActive(toggle.IsOn()); });
    // Both lists grow together, so that one index means the same tab in each. `BuildTabs` also
    // counts the finished tabs by this list.
    view.toggles.push_back(&toggle);
    view.texts.push_back(&label);
}

void BuildTabs(Node& page, std::span<const char* const> groupKeys, StatsScreen::View& view) {
    Node& card = Card(page, "tabs", TOUCH_SIZE / 2);
    card.Add<ColumnLayout>();
    auto& group = card.Add<ToggleGroup>();
    const std::size_t count = groupKeys.size() + 1;
    // Above the limit the tabs go into two rows, rounded up so that an odd count leaves the
    // shorter row last. The classic edition has 1 + 7 = 8 tabs and gets (8 + 1) / 2 = 4 to a row;
    // Killer has 1 + 4 = 5 and keeps a single row.
    const std::size_t perRow = count <= MOST_TABS_IN_A_ROW ? count : (count + 1) / 2;

    Node* row = &Row(card, {}).PreferHeight(TOUCH_SIZE);
    BuildTab(*row, "TAB_DAILY", "daily", group, view);
    for (const char* key : groupKeys) {
        // The tabs built so far tell when a row is full, which needs a view that starts out empty.
        // With 4 to a row, the daily tab and three keys fill the first, and the fourth key,
        // "MEDIUM", opens the second.
        if (view.toggles.size() % perRow == 0) row = &Row(card, {}).PreferHeight(TOUCH_SIZE);
        BuildTab(*row, key, key, group, view);
    }
}

struct FigureLook {
    const char* icon;
    const char* key;
    // A pointer to a member, so that the loop in `BuildStatsFigures` can fill any of the fields
    // without naming it.
    Text* StatsFigures::*text;
};

/// Two to a row.
constexpr std::array<FigureLook, 10> FIGURES{{
    {"grid", "GAMES_STARTED", &StatsFigures::gamesStartedText},
    {"trophy", "GAMES_COMPLETED", &StatsFigures::puzzleCompletedText},
    {"percent", "WIN_RATE", &StatsFigures::winRateText},
    {"target", "WIN_NO_MISTAKES", &StatsFigures::winWithNoMistakesText},
    {"bolt", "BEST_TIME", &StatsFigures::bestTimeText},
    {"clock", "AVERAGW_TIME", &StatsFigures::averageTimeText},
    {"star", "STATS_BEST_SCORE", &StatsFigures::bestScore},
    {"stats", "STATS_AVERAGE_SCORE", &StatsFigures::averageScore},
    {"flame", "CURRENT_WIN_STREAK", &StatsFigures::currentWinStreakText},
    {"crown", "BEST_WIN_STREAK", &StatsFigures::bestWinStreakText},
}};

// `raised` chooses the look of the statistics screen, a card with a larger icon and number;
// without it the tile is an inset panel. The returned text is still to be filled, and its node's
// name derives from the caption's key.
Text& BuildFigure(Node& row, const FigureLook& look, bool raised) {
    const std::string name = NameOfKey(look.key);
    Node& tile = raised ? Card(row, name) : Panel(row, name, Tone::INSET, {.radius = 32}).GetNode();
    tile.Flex().Add<RowLayout>(LinearOptions{.gap = 20, .padding = {raised ? 28.f : 20.f, 16, 8, 8}});
    IconDisc(tile, look.icon, raised ? 92 : 76);
    Node& words = Column(tile, {.justify = Align::Center}, "words").Flex();
    Text& value =
        Value(words, name + "_value", {.size = raised ? 56 : Font::HEADING, .bold = true, .align = TextAlign::Left});
    Caption(words, look.key, TextAlign::Left);
    return value;
}

}  // namespace

StatsFigures BuildStatsFigures(Node& column, bool raised) {
    StatsFigures figures;
    const float gap = raised ? GAP : 16;
    Node& rows = Column(column, {.gap = gap}, "figures").Flex();
    // `subspan(first, 2)` must find two entries, so the table needs an even length. Ten figures
    // make five rows.
    for (std::size_t first = 0; first < FIGURES.size(); first += 2) {
        Node& row = Row(rows, {.gap = gap}).Flex();
        for (const FigureLook& look : std::span(FIGURES).subspan(first, 2))
            figures.*look.text = &BuildFigure(row, look, raised);
    }
    return figures;
}

void BuildStatsScreen(Stage& stage) {
    Node& screen = stage.NewScreen("stats");
    Header(screen, "STATISTICS");
    const Insets padding{MARGIN, MARGIN, TOP_BAR_HEIGHT, BOTTOM_BAR_HEIGHT + MARGIN};
    Node& page = Column(screen, {.gap = 36, .padding = padding}, "page");

    StatsScreen::View view;
    // The two arrays differ in length and so in type, which is why the choice is between two calls
    // and not between two arguments.
    IsKillerEdition() ? BuildTabs(page, KILLER_TABS, view) : BuildTabs(page, CLASSIC_TABS, view);
    // The item sits on `page` itself, the node through which the share button's call below reaches
    // it.
    view.statsListItemTemplate = &page.Add<StatsListItem>(BuildStatsFigures(page, true));
    kit::Button(page, "SHARE", Call(page, &StatsListItem::ShareStatus), {.icon = "share", .name = "share_stats"});

    // The view is passed without being moved from, as the loop below still reads its toggles.
    auto& stats = screen.Add<StatsScreen>(view);
    for (Toggle* tab : view.toggles) tab->onValueChanged.Subscribe(stats, &StatsScreen::ToggleValueChange);
    stage.Register(stats);
}

}  // namespace Pellorin::Sudoku
