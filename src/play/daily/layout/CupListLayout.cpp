/*
 * Builds the screen that lists the cups year by year. A month's tile goes into the view of its
 * year, and each level returns the component that fills it in later. `BuildYear` is not called
 * here but handed to `CupListScreen` as a template, along with the scrolling list that is to hold
 * the years.
 */
#include "framework/kit/Kit.h"
#include "play/daily/CupListScreen.h"
#include "play/daily/CupYearItem.h"
#include "play/daily/layout/DailyLayout.h"

namespace Pellorin::Sudoku {

namespace {

using namespace kit;

constexpr int MONTHS = 12;
constexpr float TILE_HEIGHT = 400;

CupMonthItem& BuildMonthTile(Node& grid) {
    Node& tile = Card(grid, "month_tile");
    tile.Add<ColumnLayout>(LinearOptions{.gap = 12, .padding = {16, 16, 16, 20}});
    CupMonthItem::View view;

    // Takes the height that the name and the progress row leave of the tile's 400.
    Node& niche = Panel(tile, "niche", "cup_niche", {.radius = CARD_RADIUS - 12}).GetNode().Flex();
    view.cup = &Art(niche, {}, {192, 216}, "cup");
    view.month = &Value(tile, "cup_month", {.bold = true});

    Node& progress = Row(tile, {.gap = 14, .padding = Insets::Sides(12)}, "progress");
    Node& track = Panel(progress, "track", Tone::TRACK, {.radius = ROUND}).GetNode().Flex().PreferHeight(14);
    // Lies inside the track, which stretches over the width that the count leaves free.
    view.completeProgress = &Panel(track, "fill", Tone::COLLECT, {.radius = ROUND});
    view.monthCompleteNum = &Value(progress, "cup_days", {.size = Font::CAPTION, .tone = Tone::SOFT_INK});
    return tile.Add<CupMonthItem>(view);
}

CupYearItem& BuildYear(Node& list) {
    Node& year = Column(list, {.gap = 20}, "year");
    Node& heading = Row(year, {.gap = GAP, .padding = Insets::Sides(8)}, "year_heading");
    CupYearItem::View view{.yearTxt = &Value(heading, "cup_year", {.size = Font::HEADING, .bold = true})};
    Divider(heading).GetNode().Flex();

    Node& grid = Grid(year, {.count = 3, .cellSize = {0, TILE_HEIGHT}, .gap = {GAP, GAP}}, "months");
    // Twelve tiles at three to a row make four rows, and the index in `cupMonthItems` is the month
    // counted from 0.
    for (int month = 0; month < MONTHS; ++month) view.cupMonthItems.push_back(&BuildMonthTile(grid));
    return year.Add<CupYearItem>(std::move(view));
}

}  // namespace

void BuildCupListScreen(Stage& stage) {
    Node& screen = stage.NewScreen(CupListScreen::ID);
    Node& page = Column(screen, {.padding = {.bottom = BOTTOM_BAR_HEIGHT}}, "page");
    Header(page, "CUPS_TITLE", GoBack(), "cups_back");
    Node& tips = Column(page, {.padding = {MARGIN, MARGIN, 0, GAP}}, "tips");
    Paragraph(tips, "DAILY_RULE_CUP_TEXT");
    // Only this part scrolls; the header and the rule above it stay in place.
    Node& list = ScrollColumn(page, {.gap = MARGIN, .padding = {MARGIN, MARGIN, 8, MARGIN}}, "cup_list");
    stage.Register(screen.Add<CupListScreen>({.yearItemTemplate = BuildYear, .container = &list}));
}

}  // namespace Pellorin::Sudoku
