/*
 * Builds the home screen from top to bottom: title, daily and garden cards, a row of tiles, and
 * the buttons that start or continue a game. The helpers add their parts to the page and write the
 * nodes that change later into one `MainScreen::View`, which is handed to the `MainScreen`
 * component at the very end. Actions for that component are therefore tied to a node, since it
 * does not exist while the buttons are made. The cards and tiles grow with the screen's height,
 * and springs take up the rest.
 */
#include "engine/ui/Canvas.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/SizeWatcher.h"
#include "framework/Edition.h"
#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "garden/GardenIds.h"
#include "garden/layout/FlowerPotLayout.h"
#include "garden/layout/FlyInLayout.h"
#include "garden/layout/HomeFlowerListLayout.h"
#include "home/MainScreen.h"
#include "home/bars/BottomBar.h"
#include "home/layout/HomeParts.h"
#include "play/GameManager.h"
#include "play/daily/HomeDailyButton.h"
#include "play/killer/KillerSudokuManager.h"

namespace Pellorin::Sudoku {

namespace {

using namespace kit;

constexpr float CARDS_HEIGHT = 590;
constexpr float TILES_HEIGHT = 200;
constexpr float MAIN_BUTTON_HEIGHT = 144;
constexpr float CARD_PADDING = 32;
constexpr float CARD_PILL_HEIGHT = 92;
constexpr TextLook CARD_PILL_TEXT{.size = Font::BODY + 2, .bold = true, .tone = Tone::ACCENT_INK};

// Returns the title because the top bar, built later, shows it on the home screen only; the medal
// line goes into the view.
Node& BuildTitle(Node& page, MainScreen::View& view) {
    Node& block = Column(page, {.justify = Align::Center}, "title_block").PreferHeight(220);
    Node& title = Words(block, IsKillerEdition() ? "TITLE_KILLER" : "TITLE", {.size = 112, .bold = true}).GetNode();
    title.PreferHeight(116).Add<KeepInView>(KeepInView::Kind::Reading);

    Node& line =
        Row(block, {.gap = 12, .padding = Insets::Sides(GAP)}, "upcoming_medal").PreferHeight(TOUCH_SIZE).Hug();
    Layer(line, "face", Tone::ACCENT_WASH, {.radius = ROUND}).GetNode().Stretch(Insets::Sides(0, 22));
    Icon(line, "medal", 40, Tone::ACCENT_INK);
    view.almostDoneAchievement =
        &Value(line, "upcoming_medal_text", {.size = Font::CAPTION + 2, .tone = Tone::ACCENT_INK});
    Tappable(line, Call(line, &MainScreen::ShowAlmostDoneAchi));
    return title;
}

/// What a feature card's tap does, in the look of a button.
Text& CardPill(Node& column, std::string name) {
    // Only looks like a button: no tap is attached here, so the card around it must be tappable.
    // The text is returned for the caller to fill, now or later.
    Node& pill = Row(column, {.padding = Insets::Sides(GAP), .justify = Align::Center}, "pill");
    Layer(pill.Prefer(320, CARD_PILL_HEIGHT), "face", Tone::CARD, {.radius = ROUND});
    return Value(pill, std::move(name), CARD_PILL_TEXT);
}

Image& Scenery(Node& card, Sprite sprite) {
    // Stays out of the card's layout, so that it lies behind the column and takes no room from it.
    // A picture of another shape is cropped, with its lower edge kept.
    const Picture picture{
        .sprite = std::move(sprite), .fit = Picture::Fit::Cover, .align = Anchor::Bottom, .radius = CARD_RADIUS};
    return card.AddChild("scenery").IgnoreLayout().Add<Image>(picture);
}

/// A picture as large as the room that its column has left.
void FlexibleArt(Node& column, Sprite sprite, Vec2 align) {
    column.AddChild("art").Flex().Add<Image>(Picture{.sprite = std::move(sprite), .align = align});
}

void BuildDailyCard(Node& row, MainScreen::View& view) {
    Node& card = HeroCard(row, "daily_challenge").Flex();
    card.Add<ColumnLayout>(LinearOptions{.gap = 6, .padding = Insets::All(CARD_PADDING)});
    FlexibleArt(card, "home/daily", Anchor::Center);
    Words(card, "DAILY_CHANLLENGE", {.size = Font::SUBHEADING, .bold = true, .tone = Tone::ON_HERO, .wrap = true});
    constexpr TextLook STATUS{.size = Font::CAPTION + 2, .tone = Tone::ON_HERO};
    Text& date = Value(card, "daily_date", STATUS);
    Text& completed = Words(card, "COMPLETED", STATUS);
    Space(card, 10);
    Text& action = CardPill(card, "daily_action");
    view.dailyBigButtion = &card;
    // Added after the three texts that it is given. As the component exists by now, the tap is
    // bound to it directly.
    view.dailyBtn = &card.Add<HomeDailyButton>({.curDate = &date, .completedFlag = &completed, .btnText = &action});
    Tappable(card, Bind(*view.dailyBtn, &HomeDailyButton::ButtonOnClick));
}

Node& BuildGardenTeaser(Node& card) {
    Node& teaser = Column(card, {.gap = 12, .padding = Insets::All(CARD_PADDING)}, "teaser");
    Paint(Scenery(teaser, "home/meadow"), "home_scenery");
    FlexibleArt(teaser, "home/tulips", Anchor::Bottom);
    SetKey(CardPill(teaser, "garden_action"), "HOME_GARDEN");
    return teaser;
}

/// Of the two small buttons beside the shown flower.
struct FlowerActions {
    Action openCalendar;
    Action chooseFlower;
};

void BuildShownFlower(Node& card, const FlowerActions& actions, MainScreen::View& view) {
    constexpr float POT_HEIGHT = 500;
    // Starts hidden and shares the card with the teaser; the view gets both, so that `MainScreen`
    // can swap them.
    Node& scene = card.AddChild("shown_flower").SetActive(false);
    view.flowerBigButtion = &scene;
    view.flowerModeBg = &Scenery(scene, "home/meadow_wide");

    Node& stand = scene.AddChild("stand").Stretch(Insets::All(GAP));
    view.flowerPot = &BuildFlowerPot(stand, POT_HEIGHT);
    // The pot is built for a height of 500 and scaled to the stand: a stand 400 high gives 400 /
    // 500 = 0.8. The lambda keeps the pot's node and not `view`, which is a local of
    // `BuildMainScreen` and is gone by the time a later resize comes.
    stand.Add<SizeWatcher>().onResized.Subscribe(
        stand, [&stand, &pot = view.flowerPot->GetNode()] { pot.SetScale(stand.Size().y / POT_HEIGHT); });

    Node& buttons = Column(stand, {.gap = GAP, .align = Align::Start}, "buttons");
    // These two have actions of their own; the rest of the scene, with its pill, is left to the
    // tap of the whole card.
    IconButton(buttons, "goto_daily", "calendar", actions.openCalendar, IconButtonStyle::Raised);
    IconButton(buttons, "choose_flower", "flower", actions.chooseFlower, IconButtonStyle::Raised);
    Node& corner = Column(stand, {.justify = Align::End, .align = Align::End}, "corner");
    Text& action = CardPill(corner, "garden_action");
    // `CardPill` returns the text, so its parent is the pill, narrowed here from 320 to 260.
    action.GetNode().Parent()->PreferWidth(260);
    SetKey(action, "HOME_GARDEN");
}

void BuildGrowthEffect(Node& card, MainScreen::View& view) {
    // A point without size, a little off the card's centre, from which the sparks, the bubble and
    // the fly-in target all take their place.
    Node& point = card.AddChild("growth").Place(Anchor::Center, {0, 60}, {});
    view.flowerGrowValParticle = &point.AddChild("sparks").Add<ParticleEffect>(
        {.sprites = {"particles/spark", "particles/star"},
         .colors = {Color::Hex(0xffc247), Color::Hex(0xff7d9c), Color::White()},
         .count = 12,
         .duration = 0.5f,
         .lifetime = {0.4f, 0.6f},
         .speed = {120, 320},
         .size = {32, 56},
         .area = {160, 160}});

    Node& bubble = Row(point, {.gap = 8, .padding = {24, 32, 0, 0}}, "bubble").Place(Anchor::Center, {}, {0, 100});
    Shadow(bubble.FitWidth().SetActive(false), ROUND);
    Layer(bubble, "face", Tone::CARD, {.radius = ROUND});
    Icon(bubble, "leaf", 56, Tone::SUCCESS_INK);
    view.flowerGrowValAddNumTxt =
        &Value(bubble, "earned_growth", {.size = Font::DIALOG_TITLE, .bold = true, .tone = Tone::SUCCESS_INK});
    BuildHomeFlyInTarget(point);
}

void BuildGardenCard(Node& row, const FlowerActions& actions, MainScreen::View& view) {
    Node& card = row.AddChild("garden").Flex();
    Shadow(card);
    view.gardenTeaser = &BuildGardenTeaser(card);
    BuildShownFlower(card, actions, view);
    // Belongs to the card and not to either face, so that it works whichever of them is shown; the
    // same goes for the dot.
    BuildGrowthEffect(card, view);
    view.flowerRedPoint = &RedDot(card, {-38, -38});
    Tappable(card, ShowScreen(GardenIds::SCREEN));
}

Node& BuildTile(Node& row, std::string name, Sprite sprite, std::string_view key, Action action) {
    Node& tile = Card(row, std::move(name)).Flex();
    tile.Add<ColumnLayout>(LinearOptions{.padding = {12, 12, 18, 6}, .justify = Align::Center});
    Art(tile, std::move(sprite), {150, 92});
    // The same height for a short and a wrapped label, so that the pictures stay level across the
    // row.
    Words(tile, key, {.size = Font::CAPTION + 2, .bold = true, .wrap = true}).GetNode().PreferHeight(84);
    Tappable(tile, std::move(action));
    return tile;
}

Node& BuildTiles(Node& page, MainScreen::View& view) {
    Node& row = Row(page, {.gap = GAP}, "tiles");
    view.killerGameBtn =
        &BuildTile(row, "killer", "illustrations/tile_killer", "HOME_KILLER", Call(&KillerSudokuManager::PlayKiller));
    view.moreGameBtn =
        &BuildTile(row, "bricks", "illustrations/tile_bricks", "HOME_BRICKS", Call(row, &MainScreen::GotoBricks));
    view.giftRedPoint = &RedDot(
        BuildTile(row, "daily_gift", "illustrations/gift_closed", "HOME_GIFT", Call(row, &MainScreen::ShowDailyGift)),
        {-32, -32});
    view.removeAdsButton =
        &BuildTile(row, "remove_ads", "home/no_ads", "HOME_NO_ADS", Call(row, &MainScreen::ShowRemoveAds));
    return row;
}

void BuildContinueButton(Node& page, MainScreen::View& view) {
    Node& button = Column(page, {.padding = Insets::Sides(MARGIN), .justify = Align::Center}, "continue");
    Layer(button.PreferHeight(MAIN_BUTTON_HEIGHT), "face", Tone::ACCENT, {.radius = ROUND});
    Words(button, "CONTINUE", {.size = Font::HEADING, .bold = true, .tone = Tone::ON_ACCENT})
        .GetNode()
        .PreferHeight(58);
    view.continueTimeText = &Value(button, "continue_time", {.size = Font::CAPTION + 2, .tone = Tone::ON_ACCENT});
    view.continueButton = &button;
    Tappable(button, Call(&GameManager::ContinueActiveGame));
}

Node& BuildNewGameButton(Node& page, ButtonStyle style) {
    const ButtonLook look{.style = style, .height = MAIN_BUTTON_HEIGHT, .fontSize = Font::HEADING};
    return kit::Button(page, "NEW_GAME", OpenPopup("new_game"), look).GetNode();
}

/// Gives a row of the page its height, plus a share of what a taller screen adds.
void GrowWithScreen(Node& screen, Node& row, float height, float share) {
    row.PreferHeight(height);
    // With a `share` of 0.45, a screen 200 higher than the reference makes a row of 590 grow to
    // 590 + 0.45 * 200 = 680, and a screen 100 lower makes it 545.
    screen.Add<SizeWatcher>().onResized.Subscribe(row, [&screen, &row, height, share] {
        row.PreferHeight(height + share * (screen.Size().y - Canvas::REFERENCE_SIZE.y));
    });
}

}  // namespace

Node& BuildMainScreen(Stage& stage, BottomBar& bottomBar) {
    Node& screen = stage.NewScreen("main");
    // The bottom stays a gap clear of the bottom bar, but the top begins two gaps above the top
    // bar's lower edge, where the first spring adds room again.
    const Insets padding{MARGIN, MARGIN, TOP_BAR_HEIGHT - 2 * GAP, BOTTOM_BAR_HEIGHT + GAP};
    Node& page = Column(screen, {.gap = GAP, .padding = padding}, "page");
    MainScreen::View view;

    Spring(page, 2);
    Node& title = BuildTitle(page, view);
    Spring(page);
    Node& cards = Row(page, {.gap = GAP}, "cards");
    BuildDailyCard(cards, view);
    // The flower list is built while these actions are made, since `chooseFlower` is bound to the
    // list itself; the calendar action calls `TapButtonAction` with the daily tab.
    BuildGardenCard(cards,
                    {.openCalendar = Bind(bottomBar, &BottomBar::GotoDaily),
                     .chooseFlower = Bind(BuildHomeFlowerList(screen, stage.bars), &FlowerListSelectAtHome::ShowList)},
                    view);
    Node& tiles = BuildTiles(page, view);
    Spring(page, 3);
    BuildContinueButton(page, view);
    // Same action and height, different style: the view holds the two apart, so that the screen
    // can show either.
    view.secondNewGameButton = &BuildNewGameButton(page, ButtonStyle::Raised);
    view.loneNewGameButton = &BuildNewGameButton(page, ButtonStyle::Primary);
    Spring(page, 2);
    // The two rows take 0.45 + 0.08 = 0.53 of the extra height. The title block and the buttons
    // keep theirs, which leaves 0.47 to the springs.
    GrowWithScreen(screen, cards, CARDS_HEIGHT, 0.45f);
    GrowWithScreen(screen, tiles, TILES_HEIGHT, 0.08f);

    stage.Register(screen.Add<MainScreen>(view));
    return title;
}

}  // namespace Pellorin::Sudoku
