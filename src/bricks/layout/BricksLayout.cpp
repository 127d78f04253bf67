/*
 * Builds the whole bricks scene under one root and hands the finished parts to a GameSelector.
 * `BuildBricksScene` passes a single Screen through the builders, and each of them adds its nodes
 * and leaves in it the pointers that the selector or the games will need. The order of the
 * builders counts in two ways: later nodes stand over earlier ones, and some builders use what an
 * earlier one has left. The selector is added at the very end, when its view is complete, so
 * buttons made before that reach it through the root node.
 */
#include "bricks/layout/BricksLayout.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "bricks/game/NumberedBrick.h"
#include "bricks/input/StandaloneInputController.h"
#include "bricks/layout/BrickTemplates.h"
#include "bricks/layout/BricksLook.h"
#include "bricks/layout/GameLayout.h"
#include "bricks/select/AdHooks.h"
#include "bricks/select/GameSelector.h"
#include "bricks/select/MonetizeButton.h"
#include "bricks/select/PriceLabel.h"
#include "bricks/theme/ThemePanel.h"
#include "bricks/widgets/NewBestScorePanel.h"
#include "bricks/widgets/Panel.h"
#include "bricks/widgets/PlaySfx.h"
#include "bricks/widgets/ScoreCounter.h"
#include "bricks/widgets/SfxButton.h"
#include "engine/Engine.h"
#include "engine/widgets/Toggle.h"
#include "framework/kit/Kit.h"

namespace Pellorin::Bricks {

namespace {

using namespace look;

// Canvas units from the top and the bottom of the screen.
constexpr float TOP_BAR = 190;
// The bands follow one another down the screen: navigation from 190 to 320, scores from 330 to
// 500, and the field from 520. A change to one height has to be carried through to the bands below
// it.
constexpr float NAVIGATION_TOP = 190;
constexpr float NAVIGATION_HEIGHT = 130;
constexpr float SCORES_TOP = 330;
constexpr float SCORES_HEIGHT = 170;
constexpr float FIELD_TOP = 520;
constexpr float FIELD_BOTTOM = 330;
constexpr float SHEET_HEIGHT = 610;
constexpr float CARD_WIDTH = 760;
constexpr float PREVIEW_SIZE = 220;
constexpr float PANEL_BRICK = 150;
constexpr float PREVIEW_BRICK = 96;

// Gathers the results while the scene is built. It lives only as long as `BuildBricksScene`, so
// handlers that run later must not capture it; they capture nodes or copies instead.
struct Screen {
    Node& root;
    GameSelector::View selector;
    GameParts parts;
};

Node& Band(Node& root, std::string name, float top, float height) {
    Node& band =
        root.AddChild(std::move(name)).DockTop(height, {.left = kit::MARGIN, .right = kit::MARGIN, .top = top});
    band.Add<RowLayout>(LinearOptions{.gap = kit::GAP});
    return band;
}

/// A round control that stands over the field's lower edge, where the selector places the option toggles.
Node& Corner(Node& parent, std::string name, float x) {
    Node& corner = parent.AddChild(std::move(name)).Place(Anchor::Bottom, {x, GameSelector::TOGGLE_Y}, {130, 130});
    return corner.SetPivot(Anchor::Center);
}

PlaySfx& Sound(Node& root, std::string clip, float minPitch, float maxPitch) {
    // The node takes its name from the clip before the clip is moved into the view, so these two
    // statements cannot change places.
    Node& node = root.AddChild(clip);
    return node.Add<PlaySfx>(
        PlaySfx::View{.clip = std::move(clip), .minPitch = minPitch, .maxPitch = maxPitch, .playOnAwake = false});
}

// Has to run before the other builders, so that everything else stands over the background.
void BuildBackground(Node& root) {
    root.Add<SetCameraColor>();
    root.AddChild("background").Add<Image>().GetNode().Add<SetThemeBackground>();
}

void BuildCoins(Node& bar) {
    Node& pill = bar.AddChild("coins").PreferHeight(96);
    pill.Add<RowLayout>(LinearOptions{.gap = 14, .padding = {16, 32, 0, 0}});
    Image& wash = kit::Layer(pill, "wash", kit::Tone::NONE, {.radius = ROUND});
    // Sets the faint alpha of the wash; the theme setter below has `setAlpha` off, so it supplies
    // the colour and leaves the 0.1 in place.
    wash.SetColor(Color::White().WithAlpha(0.1f));
    wash.GetNode().Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Text, .setAlpha = false});
    kit::Art(pill, "illustrations/coin", {66, 66}, "coin");
    Text& coins = ThemedText(pill, "coins_value", kit::Font::HEADING, true);
    coins.GetNode().Hug();
    pill.Add<CoinsCounter>(coins);
}

void BuildTopBar(Screen& screen) {
    // The bar is 130 high and runs from 40 to 170, which leaves 20 units above the navigation.
    Node& bar = Band(screen.root, "top_bar", 40, TOP_BAR - 60);
    // The selector is not on the root yet, so the button is given the node and the method, not the
    // component.
    RoundButton(bar, "back", "home", kit::Call(screen.root, &GameSelector::Quit));
    kit::Spring(bar);
    BuildCoins(bar);
    auto& sound = RoundButton(bar, "sound", "sound");
    // Relies on RoundButton having made a child called "icon" that carries an Image.
    auto& sfx = sound.GetNode().Add<SfxButton>(SfxButton::View{.icon = sound.GetNode().Find("icon")->Get<Image>()});
    sound.onClick.Subscribe(sfx, &SfxButton::ChangeState);
    // Kept for `BuildPause`, which subscribes to this button and so has to run later.
    screen.selector.pauseButton = &RoundButton(bar, "pause", "pause");
}

void BuildNavigation(Screen& screen) {
    // The title row and the restart corner share this node, so switching it off takes both away.
    // The selector also gets the corner by itself, in `restartButton`.
    Node& navigation = screen.root.AddChild("navigation");
    Node& row = Band(navigation, "games", NAVIGATION_TOP, NAVIGATION_HEIGHT);
    screen.selector.previous = &RoundButton(row, "previous_game", "back");
    Text& title = ThemedText(row, "game_title", kit::Font::TITLE - 12, true);
    title.GetNode().Flex();
    screen.selector.title = &title;
    screen.selector.next = &RoundButton(row, "next_game", "forward");
    // The negative offset mirrors the themes toggle, which stands at the same distance on the
    // other side of the centre.
    Node& restart = Corner(navigation, "restart_corner", -GameSelector::TOGGLE_X);
    RoundButton(restart, "restart", "restart").GetNode().Add<RestartButton>();
    screen.selector.navigation = &navigation;
    screen.selector.restartButton = &restart;
}

void BuildScore(Node& row, std::string name, std::string_view key, bool top) {
    Node& block = row.AddChild(std::move(name)).Flex();
    block.Add<ColumnLayout>(LinearOptions{.gap = 4, .justify = Align::Center});
    Text& caption = kit::Words(block, key, {.size = kit::Font::CAPTION + 2, .bold = true, .tone = kit::Tone::NONE});
    caption.GetNode().Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Text});
    // The dimming is put on the group, apart from the text colour that the theme sets, so a change
    // of theme leaves it alone.
    caption.GetNode().Group().SetAlpha(0.7f);
    // `name` was moved into the block and is read back from there: "score" gives "score_value".
    Text& value = ThemedText(block, block.Name() + "_value", kit::Font::TITLE, true);
    if (top) {
        block.Add<TopScoreCounter>(value);
    } else {
        block.Add<ScoreCounter>(value);
    }
}

void BuildScores(Screen& screen) {
    Node& row = Band(screen.root, "scores", SCORES_TOP, SCORES_HEIGHT);
    kit::Layer(row, "wash", kit::Tone::NONE, {.radius = kit::CARD_RADIUS})
        .GetNode()
        .Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Field});
    BuildScore(row, "score", "SCORE", false);
    BuildScore(row, "best", "BRICKS_BEST", true);
    Node& next = row.AddChild("next").Flex();
    next.Add<ColumnLayout>(LinearOptions{.gap = 6, .justify = Align::Center});
    Text& caption = kit::Words(next, "NEXT", {.size = kit::Font::CAPTION + 2, .bold = true, .tone = kit::Tone::NONE});
    caption.GetNode().Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Text});
    caption.GetNode().Group().SetAlpha(0.7f);
    screen.parts.nextBrickPoint = &next.AddChild("next_brick").Prefer(PREVIEW_BRICK, PREVIEW_BRICK);
    // Has to equal the size of the slot above, as the game is told of the two separately.
    screen.parts.previewSize = PREVIEW_BRICK;
}

// The label comes back through a reference to a pointer, so that a caller can have it written
// straight into the selector's view or into a local variable.
void BuildPriceLabel(Node& parent, PriceLabel*& label) {
    Node& row = parent.AddChild("price").PreferHeight(90);
    row.Add<RowLayout>(LinearOptions{.gap = 14, .justify = Align::Center});
    Node& coin = kit::Art(row, "illustrations/coin", {72, 72}, "price_coin").GetNode();
    Image& ad = kit::Icon(row, "video", 64, kit::Tone::NONE);
    ad.SetColor(CARD_INK);
    Text& value = kit::Value(row, "price_value", {.size = kit::Font::TITLE, .bold = true, .tone = kit::Tone::NONE});
    value.SetColor(CARD_INK);
    value.GetNode().Hug();
    label = &row.Add<PriceLabel>({.priceText = &value, .coinIcon = &coin, .adsIcon = &ad.GetNode()});
}

/// The Buy, Watch Ads and Get Coins buttons of an unlock, one shown at a time.
MonetizeButton& BuildMonetizeButtons(Node& node, PriceLabel* label) {
    auto& buy = Pill(node, "buy", "BRICKS_UNLOCK", "lock");
    auto& watch = Pill(node, "watch_ads", "WATCH_ADS", "video");
    auto& coins = Pill(node, "get_coins", "BRICKS_GET_COINS", "video");
    Text& loading = CardWords(node, "BRICKS_LOADING", kit::Font::BODY, false, CARD_SOFT_INK);
    return node.Add<MonetizeButton>(
        {.buy = &buy, .watchAds = &watch, .getCoins = &coins, .loading = &loading.GetNode(), .priceLabel = label});
}

void BuildFieldCovers(Screen& screen) {
    // These have to stay equal to the insets of "game_area" in `BuildBricksScene`; otherwise the
    // blocker would leave a strip of the field open to touches.
    const Insets insets{kit::MARGIN, kit::MARGIN, FIELD_TOP, FIELD_BOTTOM};
    Node& blocker = screen.root.AddChild("field_blocker").Stretch(insets);
    blocker.BlockTouches();
    blocker.Add<Image>(Shape{.radius = kit::CARD_RADIUS}, Color{0, 0, 0, 0.28f});
    screen.selector.fieldBlocker = &blocker;

    // Added after the blocker, so the cards stand over the dimmed field and their buttons can
    // still be pressed.
    Node& covers = screen.root.AddChild("field_covers").Stretch(insets);
    Node& lock = Card(covers, "lock", CARD_WIDTH);
    kit::IconDisc(lock, "lock", 120, kit::Tone::NONE, kit::Tone::NONE).SetColor(Color::White());
    // IconDisc returns the icon, so the disc behind it has to be looked up by name.
    lock.Find("disc")->Get<Image>()->SetColor(Color::Hex(0xfea835));
    CardWords(lock, "BRICKS_LOCKED", kit::Font::HEADING, true);
    BuildPriceLabel(lock, screen.selector.priceLabel);
    // No label is passed here, because the selector holds the lock card's label itself. The theme
    // panel does pass one.
    screen.selector.monetizeButton = &BuildMonetizeButtons(lock, nullptr);

    Node& over = Card(covers, "game_over", CARD_WIDTH);
    over.Add<GameOverAds>();
    over.Add<PlaySfx>(PlaySfx::View{.clip = "bricks-game-over"});
    CardWords(over, "GAME_OVER", kit::Font::TITLE, true);
    Node& scores = over.AddChild("final_scores").PreferHeight(150);
    scores.Add<RowLayout>(LinearOptions{.gap = kit::GAP});
    // Only the first entry names the tuple type and the second takes it over, so both need the
    // same kinds of value in the same order.
    for (const auto& [name, key, top] :
         {std::tuple{"final_score", "SCORE", false}, {"final_best", "BRICKS_BEST", true}}) {
        Node& block = scores.AddChild(name).Flex();
        block.Add<ColumnLayout>(LinearOptions{.gap = 4, .justify = Align::Center});
        CardWords(block, key, kit::Font::CAPTION + 4, true, CARD_SOFT_INK);
        Text& value = kit::Value(block, std::string(name) + "_value",
                                 {.size = kit::Font::TITLE, .bold = true, .tone = kit::Tone::NONE});
        value.SetColor(CARD_INK);
        if (top) {
            block.Add<TopScoreCounter>(value);
        } else {
            block.Add<ScoreCounter>(value);
        }
    }
    Pill(over, "play_again", "BRICKS_PLAY_AGAIN", "restart").GetNode().Add<RestartButton>();
    screen.selector.gameOver = &over;
    over.SetActive(false);
}

void BuildThemePanel(Screen& screen) {
    Node& holder = screen.root.AddChild("theme_panel");
    // One row of previews fits: 120 of padding, 60 for the heading, 220 for the previews and 130
    // for the actions make 530, which leaves 80 of the 610 for the two gaps.
    Node& sheet = holder.AddChild("sheet").DockBottom(SHEET_HEIGHT);
    sheet.BlockTouches();
    kit::Shadow(sheet);
    kit::Layer(sheet, "face", kit::Tone::NONE, {.radius = kit::CARD_RADIUS}).SetColor(Color::White());
    sheet.Add<ColumnLayout>(LinearOptions{.gap = kit::GAP, .padding = {kit::MARGIN, kit::MARGIN, 40, 80}});
    CardWords(sheet, "BRICKS_THEMES", kit::Font::HEADING, true).GetNode().PreferHeight(60);
    Node& grid = sheet.AddChild("themes_grid");
    grid.Add<GridLayout>(
        GridOptions{.count = 4, .cellSize = {PREVIEW_SIZE, PREVIEW_SIZE}, .gap = {kit::GAP, kit::GAP}});
    Node& actions = sheet.AddChild("theme_actions").PreferHeight(130);
    auto& play = Pill(actions, "play", "PLAY", "play");
    play.GetNode().Place(Anchor::Center, {0, 0}, {600, 124});
    Node& unlock = actions.AddChild("theme_unlock");
    unlock.Add<RowLayout>(LinearOptions{.gap = kit::GAP, .justify = Align::Center});
    PriceLabel* label = nullptr;
    // Fills `label`, which is used straight away and then passed to the buttons, so this call has
    // to come first.
    BuildPriceLabel(unlock, label);
    label->GetNode().PreferWidth(200);
    MonetizeButton& monetize = BuildMonetizeButtons(unlock, label);
    // The names are those given in `BuildMonetizeButtons`; a button renamed there would no longer
    // be found here.
    for (const char* name : {"buy", "watch_ads", "get_coins"}) unlock.Find(name)->PreferWidth(520);

    // Made after the holder of the sheet, so the toggle stands over the open sheet and can be used
    // to close it.
    Node& themes = Corner(screen.root, "themes", GameSelector::TOGGLE_X);
    auto& toggle = themes.Add<Toggle>();
    look::AddTapFeedback(toggle);
    Node& disc = themes.AddChild("disc");
    disc.Add<Image>(Shape{.radius = ROUND});
    disc.Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Button});
    Image& icon = kit::Icon(themes, "theme", 64, kit::Tone::NONE);
    icon.SetColor(Color::White());
    toggle.onValueChanged.Subscribe(icon, [&icon](bool on) { icon.SetSprite(on ? "icons/close" : "icons/theme"); });
    // The handler captures the node through this reference and not `screen`, which is gone by the
    // time that a player uses the toggle.
    Node& root = screen.root;
    toggle.onValueChanged.Subscribe(root, [&root](bool on) {
        // Looked up at each change, because the selector joins the root only after this builder
        // has run. A change before that does nothing.
        if (auto* selector = root.Get<GameSelector>()) selector->MinimizeCurrentGame(on);
    });
    screen.selector.toggles = {&toggle};
    sheet.SetActive(false);
    // The panel sits on the holder and not on the sheet, so it stays active while the sheet is
    // hidden and the toggle can still bring the sheet back.
    holder.Add<ThemePanel>(Panel::View{.showToggle = &toggle, .hideButtons = {&play}, .content = &sheet},
                           ThemePanel::View{.previewTemplate = ThemePreviewTemplate(),
                                            .themePreviewParent = &grid,
                                            .playButton = &play.GetNode(),
                                            .monetizeButton = &monetize});
    themes.SetAsLastSibling();
}

Node& BuildPause(Screen& screen) {
    Node& pause = screen.root.AddChild("pause_cover");
    Backdrop(pause);
    Node& card = Card(pause, "pause_card", CARD_WIDTH);
    CardWords(card, "PAUSED", kit::Font::TITLE, true);
    // The Pause component lives on the cover, so showing and hiding that node is all that the
    // pause and resume buttons do.
    Pill(card, "resume", "RESUME", "play", [&pause] { pause.SetActive(false); });
    Pill(card, "restart_game", "BRICKS_RESTART", "restart", &RestartButton::OnClick, true);
    Pill(card, "home", "BRICKS_HOME", "home", kit::Call(screen.root, &GameSelector::Quit), true);
    pause.Add<Pause>();
    pause.SetActive(false);
    // Needs the button that `BuildTopBar` left in the view.
    screen.selector.pauseButton->onClick.Subscribe(pause, [&pause] { pause.SetActive(true); });
    return pause;
}

void BuildNewBest(Screen& screen) {
    Node& node = screen.root.AddChild("NewBestScore");
    Backdrop(node);
    Node& card = Card(node, "new_best_card", CARD_WIDTH + 40);
    kit::Art(card, "illustrations/trophy", {220, 180}, "trophy");
    CardWords(card, "BRICKS_NEW_BEST", kit::Font::TITLE, true);
    // The spare 30 units make room for the enlarged middle brick: 150 at a scale of 1.15 is 172.5,
    // within the row's 180.
    Node& row = card.AddChild("bricks").PreferHeight(PANEL_BRICK + 30);
    row.Add<RowLayout>(LinearOptions{.gap = 12, .justify = Align::Center});
    std::array<NumberedBrick*, 3> bricks{};
    for (std::size_t index = 0; index < bricks.size(); ++index) {
        Node& slot = row.AddChild("slot").Prefer(PANEL_BRICK, PANEL_BRICK);
        bricks[index] = &Instantiate(NumberedBrickTemplate({PANEL_BRICK, PANEL_BRICK}), slot);
        if (index == 1) slot.SetScale(1.15f);
        // An arrow follows each brick but the last, so three bricks get two arrows.
        if (index + 1 < bricks.size()) kit::Icon(row, "forward", 48, kit::Tone::NONE).SetColor(CARD_SOFT_INK);
    }
    auto& confirm = Pill(card, "confirm", "BRICKS_GREAT");
    node.Add<PlaySfx>(PlaySfx::View{.clip = "bricks-new-best"});
    node.Add<NewBestScorePanel>(
        {.preNumBrick = bricks[0], .newNumBrick = bricks[1], .nextNumBrick = bricks[2], .confirmButton = &confirm});
    node.SetActive(false);
}

}  // namespace

void BuildBricksScene(Node& root) {
    Screen screen{root, {}, {}};
    BuildBackground(root);
    BuildTopBar(screen);
    BuildNavigation(screen);
    BuildScores(screen);

    // Made after the scores and before the covers, so that the lock, the game over card and the
    // panels lie over the running game.
    Node& area = root.AddChild("game_area").Stretch({kit::MARGIN, kit::MARGIN, FIELD_TOP, FIELD_BOTTOM});
    // Changes a height above the screen's bottom into one above the area's own lower edge, which
    // lies 330 higher: 700 on the screen would be 370 in the area.
    screen.parts.smallFloor = GameSelector::MINIMIZED_TOGGLE_Y + 90 - FIELD_BOTTOM;
    screen.parts.landingSfx = &Sound(root, "bricks-land", 0.92f, 1.08f);
    screen.parts.mergingSfx = &Sound(root, "bricks-merge", 0.95f, 1.1f);
    screen.parts.moveSfx = &Sound(root, "bricks-move", 0.96f, 1.04f);

    BuildFieldCovers(screen);
    BuildThemePanel(screen);
    BuildPause(screen);
    BuildNewBest(screen);

    screen.selector.gamePresets = GamePresets();
    screen.selector.gameParent = &area;
    // Takes a copy of the parts, since `screen` ends with this function while the selector goes on
    // building games from it. A part set after this line would not reach the games.
    screen.selector.gameTemplate = [parts = screen.parts](const GamePreset& preset,
                                                          Node& parent) -> BaseGameController& {
        return BuildGame(preset, parent, parts);
    };
    root.Add<StandaloneInputController>();
    root.Add<BricksAdsController>(BricksAdsController::Settings::Load());
    // Moves the view out of `screen`, so the builders must all have finished with it.
    root.Add<GameSelector>(std::move(screen.selector));
}

}  // namespace Pellorin::Bricks
