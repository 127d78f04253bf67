/*
 * Builds the calendar screen from top to bottom: a banner with the month's cup, the card with the
 * days, and a slot for the play button or the result. Each builder adds its nodes to the page and
 * puts the ones that change later into one `DailyManager::View`, which `BuildCalendarScreen`
 * returns. Texts, sprites and visibility are left to the manager and to `DayNum`, so much of what
 * is built here starts out empty or hidden. The order of the cells and of the cups matters,
 * because the manager finds them by index.
 */
#include "engine/widgets/ParticleEffect.h"
#include "framework/kit/Kit.h"
#include "play/daily/CupListScreen.h"
#include "play/daily/DailyChallengeScreen.h"
#include "play/daily/DayNum.h"
#include "play/daily/layout/DailyLayout.h"

namespace Pellorin::Sudoku {

namespace {

using namespace kit;

// The calendar's card is light in every theme, so all that stands on it has tones of its own.
constexpr std::string_view PAPER = "calendar_card";
constexpr std::string_view PAPER_INK = "calendar_ink";
constexpr std::string_view PAPER_SOFT_INK = "calendar_soft_ink";
constexpr std::string_view PAPER_ACCENT = "calendar_accent";
constexpr std::string_view PAPER_WASH = "calendar_wash";

constexpr int MONTHS = 12;
constexpr int DAYS_IN_WEEK = 7;
// A month can touch 37 cells, and five weeks would give only 35.
constexpr int WEEKS = 6;
constexpr float CELL_HEIGHT = 108;
/// How far the banner reaches down behind the card.
constexpr float BANNER_OVERLAP = 130;
constexpr float ACTION_HEIGHT = 176;
/// It lands at 0.4 of this, the size of a cell's star.
constexpr float FLYING_STAR_SIZE = 200;
constexpr Color GOLD = Color::Hex(0xffd36b);

Image& Disc(Node& parent, std::string name, std::string_view tone, float size, Shape shape = {}) {
    shape.radius = ROUND;
    Image& disc = Panel(parent, std::move(name), tone, shape);
    FixSize(disc.GetNode(), {size, size});
    return disc;
}

// The template for the star of a won day. `DailyManager::FlyStar` scales the whole node, rays and
// sparks included: 0.8 makes the star 160 wide while it is held, and 0.4 makes it 80 at the
// landing.
Node& BuildFlyingStar(Node& parent) {
    Node& star = FixSize(parent.AddChild("flying_star"), {FLYING_STAR_SIZE, FLYING_STAR_SIZE});
    Rays(star, FLYING_STAR_SIZE * 3);
    // Starts by itself through `playOnEnable`, since the flight only scales and moves the star.
    star.AddChild("sparks").Add<ParticleEffect>({.sprites = {"particles/spark", "particles/star"},
                                                 .colors = {GOLD, Color::White()},
                                                 .count = 26,
                                                 .lifetime = {0.8f, 1.3f},
                                                 .speed = {500, 1000},
                                                 .drag = 2,
                                                 .spin = {-180, 180},
                                                 .size = {36, 64},
                                                 .playOnEnable = true});
    Art(star, "illustrations/star", {FLYING_STAR_SIZE, FLYING_STAR_SIZE});
    return star;
}

/// The month's cup in a pool of light, which lets its dark shape read in every theme until it is won.
void BuildBanner(Node& page, DailyManager::View& view) {
    // Takes the height that the card and the day's actions leave over.
    Node& banner = page.AddChild("banner").Flex();
    Image& sky = Panel(banner, "sky", Tone::NONE);
    PaintGradient(sky, Tone::HERO_DEEP, Tone::HERO_LIGHT);
    // The negative sides undo the page's margin, so the sky reaches the edges of the screen, and
    // the negative bottom carries it on behind the card.
    sky.GetNode().Stretch({.left = -MARGIN, .right = -MARGIN, .bottom = -BANNER_OVERLAP});

    const HeaderParts header = Header(banner, "DAILY_CHANLLENGE");
    header.bar->DockTop(TOP_BAR_HEIGHT, Insets::Sides(-GAP));
    Paint(*header.title, Tone::ON_HERO);
    IconButton(*header.actions, "cups", "trophy", ShowScreen(CupListScreen::ID), IconButtonStyle::Raised);

    Node& stand = banner.AddChild("stand").Stretch({.top = TOP_BAR_HEIGHT - 44});
    stand.AddChild("glow").Add<Image>(Picture{.sprite = "daily/glow"});
    // Has no sprite until `ShowMonthHeading` sets the one of the displayed month.
    view.MonthCup = &stand.AddChild("month_cup").Add<Image>(Picture{});
    view.MonthCup->GetNode().SetAnchors({0, 0.16f}, {1, 0.86f});
    // Must run in calendar order, as `GetMonthCup` takes the month from 0 as an index: January is
    // `cups/month_1` at 0.
    for (int month = 1; month <= MONTHS; ++month) view.SpriteList.emplace_back("cups/month_" + std::to_string(month));
}

// The node that takes the tap has the full touch size, while the visible disc is only 84 wide.
engine::Button& BuildMonthButton(Node& heading, std::string name, std::string_view icon, Vec2 side) {
    Node& button = heading.AddChild(std::move(name)).Place(side, {}, {TOUCH_SIZE, TOUCH_SIZE});
    IconDisc(button, icon, 84, PAPER_ACCENT, PAPER_WASH);
    return Tappable(button);
}

void BuildMonthHeading(Node& card, DailyManager::View& view) {
    Node& heading = card.AddChild("month_heading").PreferHeight(TOUCH_SIZE + 10);
    view.preDayButton = &BuildMonthButton(heading, "previous_month", "back", Anchor::Left);
    view.nextDayButton = &BuildMonthButton(heading, "next_month", "forward", Anchor::Right);

    // Leaves a touch size free on either side, so that the month's name and count stay clear of
    // the two arrows.
    Node& line = Row(heading, {.gap = GAP, .justify = Align::Center}).Stretch(Insets::Sides(TOUCH_SIZE));
    view.MonthText = &Value(line, "month", {.size = Font::HEADING, .bold = true, .tone = PAPER_INK});
    Node& count = Row(line, {.gap = 8, .padding = {16, 24, 0, 0}}, "stars").Prefer(196, 64);
    Layer(count, "face", PAPER_WASH, {.radius = ROUND});
    Art(count, "illustrations/star", {46, 46});
    view.monthCompleteText = &Value(count, "month_stars", {.size = Font::BODY, .bold = true, .tone = PAPER_INK});
    view.monthCompleteText->GetNode().Flex();
}

// Stacks everything a cell can show on one spot: the selection, the track, the ring, the star and
// the number. `DayNum` then decides which of them are visible.
DayNum& BuildDayCell(Node& grid) {
    constexpr float RING_SIZE = 102;
    constexpr float RING_WIDTH = 6;
    // Follows the landed size of the flying star, 0.4 × 200 = 80, so that the cell's own star can
    // take its place without a jump. The factor must stay equal to `STAR_LANDED_SCALE`.
    constexpr float STAR_SIZE = 0.4f * FLYING_STAR_SIZE;

    // The slot keeps the cell's place in the grid while the cell is hidden.
    Node& cell = grid.AddChild("slot").AddChild("day").SetActive(false);
    // `DayNum` plays its own click sound and picks its own grey for a disabled day, so the general
    // effects are turned off.
    Tappable(cell, {}, {.clicks = false, .fadesWhenDisabled = false});
    DayNum::View view;
    view.selectStatus = &Disc(cell, "selection", PAPER_ACCENT, RING_SIZE);
    view.cdImgBgCircle = &Disc(cell, "track", PAPER_WASH, RING_SIZE, {.stroke = RING_WIDTH});
    // The radial fill is what makes `SetFillAmount` draw an arc: at 0.25 a quarter of the ring.
    view.cdImg = &Disc(cell, "ring", Tone::COLLECT, RING_SIZE, {.stroke = RING_WIDTH, .fill = {Fill::Method::Radial}});
    view.starImg = &Art(cell, "illustrations/star", {STAR_SIZE, STAR_SIZE}, "star");
    // Needs no tone, as `DayNum` sets the number's colour itself.
    view.dayNum = &Value(cell, "number", {.size = Font::SUBHEADING, .bold = true, .tone = Tone::NONE});
    return cell.Add<DayNum>(view);
}

void BuildCalendarCard(Node& page, DailyManager::View& view) {
    Node& card = Column(page, {.padding = {GAP, GAP, 16, 16}}, "calendar");
    Shadow(card);
    Layer(card, "face", PAPER, {.radius = CARD_RADIUS});
    BuildMonthHeading(card, view);

    Node& weekdays = Grid(card, {.count = DAYS_IN_WEEK, .cellSize = {0, 64}}, "weekdays");
    // Column 0 is Sunday, to agree with `DailyManager::CellOf`.
    for (int weekday = 0; weekday < DAYS_IN_WEEK; ++weekday) {
        Words(weekdays, "WEEKDAY" + std::to_string(weekday), {.size = Font::CAPTION, .tone = PAPER_SOFT_INK});
    }
    Node& days = Grid(card, {.count = DAYS_IN_WEEK, .cellSize = {0, CELL_HEIGHT}}, "days");
    // Adds 6 × 7 = 42 cells in reading order, the order in which `CellOf` counts. Rows that a
    // month does not need keep their slots, so the card does not change its height.
    for (int cell = 0; cell < WEEKS * DAYS_IN_WEEK; ++cell) view.monthDays.push_back(&BuildDayCell(days));
}

Text& BuildResultFigure(Node& row, std::string_view key) {
    Text& figure = Figure(row, key, Font::SUBHEADING);
    figure.GetNode().SetName("day_" + NameOfKey(key));
    return figure;
}

void BuildDayActions(Node& page, DailyManager::View& view) {
    // The button and the result share this slot of fixed height, so switching between them does
    // not move the card above.
    Node& slot = page.AddChild("day_actions").PreferHeight(ACTION_HEIGHT);
    view.playButton = &kit::Button(slot, "PLAY", Call(&DailyManager::PlayDaily), {.name = "play_day"});
    // Centres the button: the space above and below leaves exactly `BUTTON_HEIGHT` of the slot.
    view.playButton->GetNode().Stretch(Insets::Sides(0, (ACTION_HEIGHT - BUTTON_HEIGHT) / 2));

    // Hidden until `SelecteDayNum` meets a finished day. From then on that method shows either
    // this or the play button.
    view.completeObject = &Card(slot, "day_result").SetActive(false);
    Node& figures = Row(*view.completeObject, {.gap = 12, .padding = Insets::Sides(GAP)}, "figures");
    view.CompleteDayText = &BuildResultFigure(figures, "DATE");
    view.CompleteDayDifficultyText = &BuildResultFigure(figures, "DIFFICULTY");
    view.CompleteDayTimeText = &BuildResultFigure(figures, "TIME");
    view.CompleteDayScoreText = &BuildResultFigure(figures, "SCORE");
}

}  // namespace

DailyManager::View BuildCalendarScreen(Stage& stage) {
    Node& screen = stage.NewScreen(DailyManager::SCREEN_ID);
    Node& page = Column(screen, {.gap = GAP, .padding = {MARGIN, MARGIN, 0, BOTTOM_BAR_HEIGHT + GAP}}, "page");
    DailyManager::View view;
    // Built before the card, which has to cover the lower end of its sky.
    BuildBanner(page, view);
    BuildCalendarCard(page, view);
    BuildDayActions(page, view);

    // An empty node that only marks where the star appears. It hangs on the screen rather than in
    // the page's column, and the star becomes its sibling, so the star can cross the banner and
    // the card freely.
    Node& starStart = screen.AddChild("star_start").Place(Anchor::Top, {0, -2 * TOP_BAR_HEIGHT}, {});
    stage.Register(screen.Add<DailyChallengeScreen>({.titleImage = &starStart, .starTemplate = BuildFlyingStar}));
    return view;
}

}  // namespace Pellorin::Sudoku
