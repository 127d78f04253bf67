/*
 * Builds the garden screen and links FlowerManager to it. The builders add nodes to the screen and
 * gather pointers to the parts in one FlowerScreen::View, which moves into the component at the
 * very end. The burst point at the plant comes before the gauge and the booster buttons, because
 * their particle effects report to it when they finish. The manager is linked once the gauge and
 * the side buttons exist, since its links are taken from them, and before the view is moved away.
 */
#include "garden/layout/FlowerScreenLayout.h"

#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/Slider.h"
#include "framework/Utilities.h"
#include "framework/kit/Kit.h"
#include "framework/theme/ThemeSpriteBehaviour.h"
#include "garden/FlowerManager.h"
#include "garden/GardenIds.h"
#include "garden/GardenSprites.h"
#include "garden/effects/LiquidFill.h"
#include "garden/effects/ParticleTargetHandler.h"
#include "garden/layout/FlowerPotLayout.h"
#include "garden/layout/FlyInLayout.h"
#include "garden/screen/FlowerBoosterButton.h"
#include "garden/screen/FlowerGrowValContainer.h"
#include "garden/screen/FlowerQuickUseButton.h"
#include "garden/screen/FlowerScreen.h"

namespace {

using namespace kit;
using Pellorin::Utilities::ToLower;

// Everything stands on the lawn, and so is measured from the middle of the lower edge.
constexpr float POT_HEIGHT = 1120;
constexpr Vec2 POT_FOOT{0, 530};
// The pot is 1120 high and stands at 530, so its plant spans about 799 to 1650. This point lies
// inside that span, 460 below the source of the showers.
constexpr Vec2 PLANT_HEART{0, 1020};
constexpr Vec2 SHOWER_SOURCE{0, 1480};
constexpr Vec2 GAIN_START{250, 900};
// Used twice: for the gauge and for the target that growth flies to, so moving it moves both.
constexpr Vec2 GAUGE_CENTER{-372, 720};
constexpr Vec2 QUICK_USE_CENTER{400, 680};

constexpr float GAUGE_SIZE = 220;
constexpr float BOOSTER_SIZE = 148;
constexpr Insets CARD_PADDING{36, 36, 32, 28};

/// What falls on the plant when a booster is used.
struct BoosterLook {
    std::string_view discTone;
    const char* particle;
    Color tint;
};

/// By `BoosterType`.
constexpr std::array<BoosterLook, BOOSTER_TYPE_NAMES.size()> BOOSTER_LOOKS{{
    {"booster_watering", "garden/particle/drop", Color::White()},
    {"booster_fertilize", "icons/leaf", Color::Hex(0x3fa34d)},
    {"booster_deworming", "garden/particle/petal", Color::White()},
    {"booster_sunshine", "garden/particle/sparkle", Color::White()},
    {"booster_magicwater", "particles/star", Color::Hex(0xb184ff)},
}};

// Anchored to the screen's lower edge but pivoted in its own middle, so `center` is where the
// node's middle lies. Without a size it is a bare point, as for the burst points.
Node& Spot(Node& screen, std::string name, Vec2 center, Vec2 size = {}) {
    return screen.AddChild(std::move(name)).Place(Anchor::Bottom, center, size).SetPivot(Anchor::Center);
}

// Both cards dock in the same place, so they start hidden and the view gets pointers to both. The
// height follows the contents, and `gap` is the space between them.
Node& BottomCard(Node& screen, std::string name, float gap) {
    Node& card = Card(screen, std::move(name)).DockBottom(0, Insets::All(MARGIN)).FitHeight();
    card.Add<ColumnLayout>(LinearOptions{.gap = gap, .padding = CARD_PADDING});
    return card.SetActive(false);
}

void BuildScenery(Node& screen, FlowerScreen::View& view) {
    Node& backdrop = screen.AddChild("backdrop");
    // Cover crops whatever doesn't fit the screen. Aligned to the bottom, it crops at the top and
    // keeps the lawn under the pot in place.
    view.flowerModeBg = &backdrop.Add<Image>(Picture{.fit = Picture::Fit::Cover, .align = Anchor::Bottom});
    backdrop.Add<Pellorin::Sudoku::ThemeSpriteBehaviour>("garden_backdrop");

    view.flowerPot = &BuildFlowerPot(screen, POT_HEIGHT);
    Node& pot = view.flowerPot->GetNode();
    pot.Place(Anchor::Bottom, POT_FOOT, pot.SizeDelta());
}

Text& BuildGainLabel(Node& screen) {
    // The outer node marks a fixed point and the row is centred on it, so the label widens evenly
    // to both sides as the number grows.
    Node& label = Row(Spot(screen, "gain", GAIN_START), {.gap = 8, .padding = Insets::Sides(22)}, "gain_label");
    // Hidden by opacity rather than switched off, so it stays active and can be faded in.
    label.Place(Anchor::Center, {}, {0, 76}).FitWidth().Group().SetAlpha(0);
    Layer(label, "face", Tone::CARD, {.radius = ROUND});
    Art(label, GardenSprites::GROWTH, {46, 46});
    return Value(label, "growth_gain", {.size = Font::SUBHEADING, .bold = true, .tone = Tone::SUCCESS_INK});
}

void BuildHeader(Node& screen, FlowerScreen::View& view) {
    const HeaderParts header = Header(screen, "GARDEN", GoBack(), "garden_back");
    view.gardenTitle = header.title;
    view.plantName = &Value(*header.bar, "plant_name", {.size = Font::DIALOG_TITLE, .bold = true});
    // The inset on each side leaves room for one touch target and two gaps, which keeps the name
    // clear of the buttons at the ends of the bar.
    view.plantName->GetNode().Stretch(Insets::Sides(TOUCH_SIZE + 2 * GAP));

    IconButton(*header.actions, "garden_help", "help", OpenPopup(GardenIds::HOW_TO_PLAY));
    Space(*header.actions, 12);
}

void BuildSideButtons(Node& screen, FlowerScreen::View& view) {
    Node& column = Column(screen, {.gap = 36}, "side_buttons");
    column.Place(Anchor::TopRight, {-MARGIN, -TOP_BAR_HEIGHT - 12}, {TOUCH_SIZE, 0}).FitHeight();
    // Returns the red dot and not the button, as the view holds the dots. LinkToManager gets back
    // to the seed button through its dot's parent.
    const auto button = [&column](std::string name, std::string_view icon, std::string popupId) {
        const Action open = OpenPopup(std::move(popupId));
        Node& node = IconButton(column, std::move(name), icon, open, IconButtonStyle::Raised).GetNode();
        return &RedDot(node, {-14, -14});
    };
    view.SeedListBtnRP = button("garden_seeds", "seed", GardenIds::SEED_LIST);
    view.ImgsBtnRP = button("garden_book", "book", GardenIds::BOOK);
    view.dailyBtnRP = button("garden_tasks", "tasks", GardenIds::TASKS);
}

/// Hearts that leap from the gauge and come down on the plant.
ParticleEffect& BuildHearts(Node& gauge, ParticleTargetHandler& landing) {
    // The numbers are tuned to the distance from gauge to plant, 372 across and 300 up. At speed
    // 1400 for 0.64 s, 66 degrees carries a heart about 364 across and 818 up, less 512 for
    // gravity, so 306 up. Moving the gauge or the plant calls for new values.
    auto& hearts = gauge.AddChild("hearts").Add<ParticleEffect>({.sprites = {GardenSprites::GROWTH},
                                                                 .count = 2,
                                                                 .duration = 0.3f,
                                                                 .lifetime = {0.6f, 0.68f},
                                                                 .speed = {1330, 1480},
                                                                 .direction = 66,
                                                                 .spread = 14,
                                                                 .gravity = 2500,
                                                                 .size = {54, 84},
                                                                 .endScale = 0.7f,
                                                                 .fade = 0.2f,
                                                                 .area = {60, 40}});
    // The effect reports to the burst point at the plant, where the hearts come down, and not to
    // the gauge they leave.
    hearts.onFinished.Subscribe(landing, &ParticleTargetHandler::PerParticleEnd);
    return hearts;
}

FlowerGrowValContainer& BuildGauge(Node& screen, ParticleTargetHandler& landing) {
    Node& gauge = Spot(screen, "gauge", GAUGE_CENTER, {GAUGE_SIZE, GAUGE_SIZE}).SetActive(false);
    Node& bowl = Card(gauge, "growth_pool", ROUND);
    // The inset of 10 leaves a rim of the card visible around the pool.
    Node& inside = Panel(bowl, "inside", "garden_pool_empty", {.radius = ROUND}).GetNode().Stretch(Insets::All(10));
    auto& liquid = inside.AddChild("liquid").Add<LiquidFill>();
    Paint(liquid, "garden_pool");
    Art(inside, GardenSprites::GROWTH, {76, 76}).GetNode().SetY(36);
    Text& amount = Value(inside, "growth_pool_amount", {.bold = true});
    amount.GetNode().Place(Anchor::Center, {0, -28}, {176, 48});
    // The tap area is the bowl, without the countdown. The method belongs to the gauge's
    // component, which is added at the end, so the gauge's node is named here.
    Tappable(bowl, Call(gauge, &FlowerGrowValContainer::OnClickEvent));

    Node& countdown = Row(gauge, {.padding = Insets::Sides(16), .justify = Align::Center}, "countdown");
    // Hangs below the gauge: 52 high from 64 under its edge, it leaves 12 units between them.
    countdown.Place(Anchor::Bottom, {0, -64}, {280, 52});
    Layer(countdown, "face", Tone::CARD, {.radius = ROUND});
    Text& leftTime = Value(countdown, "growth_pool_countdown", {.size = Font::CAPTION, .tone = Tone::SOFT_INK});

    return gauge.Add<FlowerGrowValContainer>({.content = &liquid,
                                              .leftTimeTxt = &leftTime,
                                              .grawValTxt = &amount,
                                              .particle = &BuildHearts(gauge, landing)});
}

// The fall is tuned to end on the plant: at speed 550 for 0.55 s a particle drops about 302, plus
// 257 from gravity, so from 1480 to near 920. Each call makes a separate effect, so one booster's
// shower doesn't cut off another's.
ParticleEffect& BuildShower(Node& screen, const BoosterLook& look) {
    return Spot(screen, "shower", SHOWER_SOURCE)
        .SetActive(false)
        .Add<ParticleEffect>({.sprites = {look.particle},
                              .colors = {look.tint},
                              .count = 3,
                              .rate = 60,
                              .duration = 0.4f,
                              .lifetime = {0.5f, 0.6f},
                              .speed = {450, 650},
                              .direction = 270,
                              .spread = 10,
                              .gravity = 1700,
                              .size = {44, 72},
                              .fade = 0.3f,
                              .area = {380, 120}});
}

FlowerBoosterButton& BuildBoosterButton(Node& row, BoosterType type, Node& screen, ParticleTargetHandler& landing) {
    // The type's number is the index, so the looks must keep the order of BoosterType, and a new
    // type needs an entry of its own.
    const BoosterLook& look = BOOSTER_LOOKS.at(static_cast<std::size_t>(type));
    const std::string name = "booster_" + ToLower(NameOf(type));
    Node& node = Column(row, {.gap = 10}, name).Flex();
    Node& disc = FixSize(Panel(node, "disc", look.discTone, {.radius = ROUND}).GetNode(), {BOOSTER_SIZE, BOOSTER_SIZE});
    // A plain node and not a row: the time, the stock and the free label share one place instead
    // of standing side by side.
    Node& line = node.AddChild("state").PreferHeight(44);

    // A radial fill lets the cool-down mask cover any share of the disc, like the hand of a clock
    // sweeping round.
    const Shape sweep{.radius = ROUND, .fill = {.method = Fill::Method::Radial}};
    FlowerBoosterButton::View view{
        .boosterType = type,
        .boosterIco = &Art(disc, GardenSprites::Booster(type), {116, 116}),
        .CDMask = &Panel(disc, "cool_down", "booster_cool_down", sweep),
        .CDTimeTxt = &Value(line, name + "_time", {.size = Font::CAPTION, .tone = Tone::SOFT_INK}),
        .HasNum = &Value(line, name + "_stock", {.size = Font::CAPTION + 4, .bold = true}),
        .FreeIco = &Words(line, "FREE", {.size = Font::CAPTION, .bold = true, .tone = Tone::SUCCESS_INK}).GetNode(),
        .adIcon = IconDisc(disc, "video", 58, Tone::ON_COLLECT, Tone::COLLECT).GetNode().Parent(),
        .particle = &BuildShower(screen, look)};
    view.adIcon->Place(Anchor::TopRight, {8, 4}, view.adIcon->SizeDelta());

    auto& button = node.Add<FlowerBoosterButton>(view);
    // Two listeners hear the shower end: the button that started it and the burst point at the
    // plant.
    view.particle->onFinished.Subscribe(button, &FlowerBoosterButton::ParticleEnd);
    view.particle->onFinished.Subscribe(landing, &ParticleTargetHandler::PerParticleEnd);
    Tappable(node, Bind(button, &FlowerBoosterButton::OnClickBooster));
    return button;
}

void BuildCareCard(Node& screen, ParticleTargetHandler& landing, FlowerScreen::View& view) {
    Node& card = BottomCard(screen, "care", 16);
    view.boosterContainer = &card;

    Node& figures = Row(card, {.gap = GAP, .padding = Insets::Sides(12)});
    Words(figures, "GROWTH", {.size = Font::SUBHEADING, .bold = true, .align = TextAlign::Left});
    view.gropUpValueTxt = &Value(figures, "growth", {.tone = Tone::SOFT_INK, .align = TextAlign::Right});
    view.gropUpValueTxt->GetNode().Flex();
    view.gropUpValueContent = &Meter(Column(card, {.padding = {12, 12, 0, 16}}), "growth_bar", 30, Tone::SUCCESS);

    Node& boosters = Row(card, {}, "boosters");
    // Adds the buttons in the order of BoosterType, so a type's number is also its index in
    // `flowerBoosterButtons`.
    for (std::size_t type = 0; type < BOOSTER_LOOKS.size(); ++type) {
        view.flowerBoosterButtons.push_back(
            &BuildBoosterButton(boosters, static_cast<BoosterType>(type), screen, landing));
    }
}

void BuildDetailCard(Node& screen, FlowerScreen::View& view) {
    Node& card = BottomCard(screen, "plant_detail", GAP);
    view.plantDetailContainer = &card;
    // The minimum height keeps the card from shrinking when the text is a single short line.
    Node& words = Column(card, {.gap = 12, .justify = Align::Center}, "words").MinHeight(120);
    view.plantLan = &Value(words, "plant_meaning", {.size = Font::SUBHEADING, .wrap = true});
    view.noSeedTxt = &Paragraph(words, "GARDEN_EMPTY_POT");

    // FlowerScreen is added to the screen's node, above this card, and only after it is built. The
    // call therefore has to find it from the card when the button is tapped.
    view.plantingBtn =
        &kit::Button(card, "PLANT", Call(card, &FlowerScreen::QuickPlanting), {.icon = "seed", .name = "garden_plant"});
    view.PlantBtnRP = &RedDot(view.plantingBtn->GetNode());
    view.collectBtn = &kit::Button(card, "COLLECT", Call(card, &FlowerScreen::CollectPlant),
                                   {.style = ButtonStyle::Collect, .name = "garden_collect"});
}

FlowerQuickUseButton& BuildQuickUseButton(Node& screen) {
    Node& node = Spot(screen, "quick_booster", QUICK_USE_CENTER, {BOOSTER_SIZE, BOOSTER_SIZE}).SetActive(false);
    // The icon starts without a sprite; the sprites collected below, indexed by type, are there to
    // fill it. The shower takes the last look in the table, so appending a type would change it.
    FlowerQuickUseButton::View view{.boosterIconImg = &Art(Card(node, "disc", ROUND), {}, {116, 116}),
                                    .particle = &BuildShower(screen, BOOSTER_LOOKS.back())};
    for (std::size_t type = 0; type < BOOSTER_LOOKS.size(); ++type) {
        view.boosterIconSprites.push_back(GardenSprites::Booster(static_cast<BoosterType>(type)));
    }

    auto& button = node.Add<FlowerQuickUseButton>(view);
    // Only the button hears this shower end; unlike those of the booster buttons, it isn't
    // reported to the burst point at the plant.
    view.particle->onFinished.Subscribe(button, &FlowerQuickUseButton::ParticleEnd);
    Tappable(node, Bind(button, &FlowerQuickUseButton::OnClickQuickButton));
    return button;
}

/// Fragments fly to the seed list's button, and growth to where the gauge stands.
void LinkToManager(Node& screen, const FlowerScreen::View& view, FlowerManager::View& links) {
    links.flowerGrowValContainer = view.flowerGrowValContainer;
    // Needs the view's gauge and seed button, so BuildGauge and BuildSideButtons must have run.
    links.seedEnergySpread = BuildBurstPoint(*view.SeedListBtnRP->Parent());
    links.seedReciverTransform = links.seedEnergySpread->GetNode();
    // A node of its own, because the gauge starts inactive and a target inside it would be
    // inactive too.
    links.growEnergySpread = BuildBurstPoint(Spot(screen, "growth_target", GAUGE_CENTER));
    links.growReciverTransform = links.growEnergySpread->GetNode();
}

}  // namespace

void BuildFlowerScreen(Stage& stage, FlowerManager& garden) {
    Node& screen = stage.NewScreen(GardenIds::SCREEN);
    FlowerScreen::View view;
    BuildScenery(screen, view);

    ParticleTargetHandler& landing = BuildBurstPoint(Spot(screen, "plant_heart", PLANT_HEART));
    view.flowerGrowValContainer = &BuildGauge(screen, landing);
    view.fquBtn = &BuildQuickUseButton(screen);
    BuildCareCard(screen, landing, view);
    BuildDetailCard(screen, view);
    view.gainTxt = &BuildGainLabel(screen);
    BuildHeader(screen, view);
    BuildSideButtons(screen, view);

    // Writes straight into the manager's view. Those pointers lead into this screen, so they hold
    // no longer than its nodes do, and a newly built screen has to link again.
    LinkToManager(screen, view, garden.view);
    stage.Register(screen.Add<FlowerScreen>(std::move(view)));
}
