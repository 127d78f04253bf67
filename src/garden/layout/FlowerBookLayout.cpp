/*
 * Builds the flower book and the popups for a new blossom, a flower's details, a completed set's
 * reward and the instructions. Each dialog's builder lays out the body, gathers pointers to its
 * parts and adds the popup's component last, when they all exist. Buttons made before that are
 * bound by the dialog's root and a method instead of by the component. The book's rows and tiles
 * are different: their builders are handed over as templates, and bind taps directly to an item
 * that has already been added.
 */
#include "garden/layout/FlowerBookLayout.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Utilities.h"
#include "framework/kit/Kit.h"
#include "garden/FlowerPot.h"
#include "garden/GardenIds.h"
#include "garden/GardenSprites.h"
#include "garden/book/BookPictures.h"
#include "garden/book/FlowerCollectAllReward.h"
#include "garden/book/FlowerCollectItem.h"
#include "garden/book/FlowerCollectPopup.h"
#include "garden/book/FlowerCollectRewardView.h"
#include "garden/book/FlowerDescPopup.h"
#include "garden/book/FlowerHowToPlayPopup.h"
#include "garden/book/FlowerImgsBookItem.h"
#include "garden/book/FlowerImgsBooktPopup.h"
#include "garden/layout/FlowerPotLayout.h"
#include "garden/layout/RewardLayout.h"

namespace {

using namespace kit;

constexpr int FLOWERS_PER_ROW = 5;
constexpr Vec2 ITEM_SIZE{0, 250};
constexpr float ROW_RADIUS = 36;
constexpr char HINT_ART[] = "illustrations/hint";
constexpr char AUTO_NOTES_ART[] = "illustrations/auto_notes";

FlowerCollectItem& BuildBookFlower(Node& grid) {
    Node& tile = grid.AddChild("book_flower");
    Image& highlight = Panel(tile, "highlight", Tone::CARD, {.radius = 28});
    FlowerPot& pot = BuildFlowerPot(tile, ITEM_SIZE.y - 16);
    // Moves the pot to the tile's lower edge; passing back its own size keeps what BuildFlowerPot
    // fixed. The 16 units taken off the height are split evenly: 8 below, 234 of pot and 8 above
    // make 250.
    pot.GetNode().Place(Anchor::Bottom, {0, 8}, pot.GetNode().SizeDelta());
    // IconDisc hands back a part inside the disc, so the mark is that part's parent. Hiding the
    // mark then takes the disc and its icon away together.
    Node& homeMark = *IconDisc(tile, "home", 52, Tone::CARD, Tone::SUCCESS).GetNode().Parent();
    homeMark.Place(Anchor::TopLeft, {6, -6}, homeMark.SizeDelta());
    Node& redPoint = RedDot(tile, {-14, -14});
    auto& item = tile.Add<FlowerCollectItem>(
        {.flowerPot = &pot, .highLightBg = &highlight, .homeMark = &homeMark, .redPoint = &redPoint});
    Tappable(tile, Bind(item, &FlowerCollectItem::OnClickFlower));
    return item;
}

FlowerImgsBookItem& BuildBookRow(Node& list) {
    Node& row = Column(list, {.gap = 12, .padding = {24, 24, 20, 24}}, "book_row");
    Layer(row, "face", Tone::INSET, {.radius = ROW_RADIUS});
    Node& line = Row(row, {.gap = 16}, "title").PreferHeight(96);
    FlowerImgsBookItem::View view{
        .flowerNameTxt = &Value(line, "book_type", {.size = Font::SUBHEADING, .bold = true, .align = TextAlign::Left}),
        .progressTxt = &Value(line, "book_type_progress", {.size = Font::CAPTION, .tone = Tone::SOFT_INK})};
    // The name takes the spare width, which pushes the progress and the reward button to the end
    // of the line.
    view.flowerNameTxt->GetNode().Flex();
    // Made without a caption or an action: the caption goes to the view to be filled in, and the
    // click is subscribed below, once the item that receives it exists.
    engine::Button& button = SmallButton(line, "", {}, {.name = "book_reward"});
    view.collectRewardBtn = &button.GetNode();
    view.btnText = button.Caption();
    // Depends on SmallButton having a child named "face" that carries an Image. Renaming it in the
    // kit would break this lookup.
    view.btnImage = view.collectRewardBtn->Find("face")->Get<Image>();
    view.container = &Grid(row, {.count = FLOWERS_PER_ROW, .cellSize = ITEM_SIZE, .gap = {12, 12}}, "flowers");

    auto& item = row.Add<FlowerImgsBookItem>(view);
    button.onClick.Subscribe(item, &FlowerImgsBookItem::OnClickCollect);
    return item;
}

/// A picture and its amount, in the bubble of a type's reward.
Node& BuildPreviewPart(Node& line, Sprite sprite) {
    return Art(line, std::move(sprite), {96, 96}, "reward_part").GetNode();
}

FlowerCollectRewardView& BuildRewardPreview(Node& root) {
    // IgnoreLayout lets the bubble be placed freely over the dialog, instead of taking up room
    // among the root's other children.
    Node& bubble = Row(root, {.gap = 12, .padding = Insets::Sides(28, 16)}, "reward_preview").IgnoreLayout();
    // Starts hidden, and lets touches through so that an open bubble doesn't block the page
    // beneath it.
    bubble.Place(Anchor::Center, {}, {520, 140}).SetActive(false).Group().SetBlocksTouches(false);
    Shadow(bubble, ROUND);
    Layer(bubble, "face", Tone::CARD, {.radius = ROUND});
    FlowerCollectRewardView::View view;
    // The order of `images` matters to whoever indexes it: the hint is 0, the auto-notes 1, and
    // the booster of type t is 2 + t.
    view.images.push_back(&BuildPreviewPart(bubble, HINT_ART));
    view.images.push_back(&BuildPreviewPart(bubble, AUTO_NOTES_ART));
    view.itemNumTxt = &Value(bubble, "reward_preview_items", {.size = Font::SUBHEADING, .bold = true});
    // The cast needs the values of BoosterType to run from 0 without gaps, in step with
    // BOOSTER_TYPE_NAMES.
    for (std::size_t type = 0; type < BOOSTER_TYPE_NAMES.size(); ++type) {
        view.images.push_back(&BuildPreviewPart(bubble, GardenSprites::Booster(static_cast<BoosterType>(type))));
    }
    view.boosterNumTxt = &Value(bubble, "reward_preview_boosters", {.size = Font::SUBHEADING, .bold = true});
    return bubble.Add<FlowerCollectRewardView>(std::move(view));
}

void BuildBook(Stage& stage) {
    // Must use the same height as the pots in BuildBookFlower, or the pictures won't fit their
    // plants. Here 250 - 16 gives 234, and so a plant of 140.4 by 177.84.
    RunWide<BookPictures>().SetPlantSize(FlowerPotPlantSize(ITEM_SIZE.y - 16));
    Dialog dialog(stage, GardenIds::BOOK, {.title = "FLOWER_BOOK", .style = DialogStyle::Page});
    Node& summary = Row(dialog.body, {.gap = GAP}, "book_summary");
    Paragraph(summary, "FLOWER_BOOK_TIPS", TextAlign::Left).GetNode().Flex();
    Text& count = Chip(summary, "book_count", "flower");
    Node& list = ScrollColumn(dialog.body, {.gap = 20, .padding = {0, 0, 0, MARGIN}}, "book_list");
    // Rows and tiles are passed as functions that build into a given parent. The bubble hangs on
    // the root, not the body, so it is no part of the page's column.
    dialog.Add<FlowerImgsBooktPopup>({.rowTemplate = BuildBookRow,
                                      .collectTemplate = BuildBookFlower,
                                      .scrollViewContent = &list,
                                      .countTxt = &count,
                                      .flowerCollectRewardView = &BuildRewardPreview(dialog.root)});
}

void BuildCollectPopup(Stage& stage) {
    // With the back key off, it can't dismiss the blossom in place of the buttons below.
    Dialog dialog(stage, GardenIds::COLLECT, {.title = "FLOWER_BLOSSOMED", .closesOnBack = false});
    Node& stand = dialog.body.AddChild("blossom").PreferHeight(640);
    Rays(stand, 720);
    // The stand has no layout of its own, so the pot is centred in it: 620 of 640 leaves 10 units
    // above and below.
    FlowerPot& pot = BuildFlowerPot(stand, 620);
    Text& name = Value(dialog.body, "blossom_name", {.size = Font::HEADING, .bold = true, .wrap = true});
    Text& meaning =
        Value(dialog.body, "blossom_meaning", {.size = Font::SUBHEADING, .tone = Tone::ACCENT_INK, .wrap = true});
    Node& home = kit::Button(dialog.body, "SHOW_AT_HOME", Call(dialog.root, &FlowerCollectPopup::ShowAtHome),
                             {.style = ButtonStyle::Secondary, .icon = "home", .name = "blossom_show_home"})
                     .GetNode();
    kit::Button(dialog.body, "COLLECT", Call(dialog.root, &FlowerCollectPopup::Collect),
                {.style = ButtonStyle::Collect, .name = "blossom_collect"});
    dialog.Add<FlowerCollectPopup>(
        {.flowerPot = &pot, .flowerNameTxt = &name, .flowerLangTxt = &meaning, .showHomeBtn = &home});
}

void BuildDescPopup(Stage& stage) {
    Dialog dialog(stage, GardenIds::DESC, {});
    // The dialog was given no title key because its title text serves as the flower's name, which
    // the popup writes.
    FlowerDescPopup::View view{.flowerNameTxt = &dialog.title};
    Node& stand = Panel(dialog.body, "stand", Tone::INSET, {.radius = 40}).GetNode().PreferHeight(560);
    view.flowerPot = &BuildFlowerPot(stand, 530);
    view.flowerLanTxt =
        &Value(dialog.body, "flower_meaning", {.size = Font::SUBHEADING, .bold = true, .tone = Tone::ACCENT_INK});
    view.flowerDescTxt = &Value(dialog.body, "flower_desc", {.wrap = true});
    // The two buttons share a column of their own, so the popup can switch either one, or hide
    // both at once through `buttons`.
    view.buttons = &Column(dialog.body, {}, "home_buttons");
    view.showBtn = &kit::Button(*view.buttons, "SHOW_AT_HOME", Call(dialog.root, &FlowerDescPopup::ShowAtHome),
                                {.icon = "home", .name = "flower_show_home"})
                        .GetNode();
    view.hideBtn = &kit::Button(*view.buttons, "HIDE_AT_HOME", Call(dialog.root, &FlowerDescPopup::HideAtHome),
                                {.style = ButtonStyle::Secondary, .name = "flower_hide_home"})
                        .GetNode();
    dialog.Add<FlowerDescPopup>(view);
}

void BuildCollectAllReward(Stage& stage) {
    // The reward counts as taken from the moment this opens, so the back key would throw it away.
    Dialog dialog(stage, GardenIds::COLLECT_ALL_REWARD, {.title = "FLOWER_SET_COMPLETE", .closesOnBack = false});
    const RewardScene scene = BuildRewardScene(dialog.body, "flower_reward");
    // Each prize has one amount text for several pictures: the hint and the auto-notes share the
    // first, and the boosters of every type share the second.
    const Prize items = AddPrize(scene, "flower_reward_items");
    const Prize boosters = AddPrize(scene, "flower_reward_boosters");
    FlowerCollectAllReward::View view{
        .sudokuBoosters = {&AddRewardPicture(items, HINT_ART), &AddRewardPicture(items, AUTO_NOTES_ART)},
        .stage = scene.stage,
        .itemNumTxt = items.amount,
        .growValTxt = boosters.amount};
    for (std::size_t type = 0; type < BOOSTER_TYPE_NAMES.size(); ++type) {
        view.flowerBoosters.push_back(
            &AddRewardPicture(boosters, GardenSprites::Booster(static_cast<BoosterType>(type))));
    }

    // The view gets both the slot and the ad button in it, so the offer can be hidden whole or the
    // button handled alone.
    view.rewardAdButton = &ButtonSlot(dialog.body, "ad_offer");
    view.rewardBtn = &AdButton(*view.rewardAdButton, "FLOWER_REWARD_DOUBLE",
                               Call(dialog.root, &FlowerCollectAllReward::OnCollect2X), "flower_reward_x2")
                          .GetNode();
    Node& single = ButtonSlot(dialog.body, "single_offer");
    view.noThxBtn = &kit::Button(single, "COLLECT", Call(dialog.root, &FlowerCollectAllReward::OnCollect),
                                 {.style = ButtonStyle::Collect, .name = "flower_reward_collect"})
                         .GetNode();
    dialog.Add<FlowerCollectAllReward>(std::move(view));
}

void BuildHowToPlay(Stage& stage) {
    constexpr Vec2 PICTURE{432, 540};
    // Also the number of texts needed: each step reads a key of its own, so raising this calls for
    // a matching GARDEN_STEP text.
    constexpr int STEPS = 4;
    Dialog dialog(stage, GardenIds::HOW_TO_PLAY, {.title = "HOW_TO_PLAY"});
    Node& picture = FixSize(dialog.body.AddChild("picture"), PICTURE);
    Art(picture, "garden/how_to_play", {}).GetNode().Stretch();
    FlowerHowToPlayPopup::View view{.cover = &Panel(picture, "cover", Tone::CARD).GetNode()};

    Node& captions = Column(dialog.body, {.gap = 12}, "captions");
    // Counts from 1 because the number is both shown and part of the key: step 3 shows "3" and
    // reads GARDEN_STEP_3.
    for (int step = 1; step <= STEPS; ++step) {
        Node& line = Row(captions, {.gap = 20}, "step");
        Node& disc = FixSize(Panel(line, "step_disc", Tone::ACCENT_WASH, {.radius = ROUND}).GetNode(), {60, 60});
        Text& number = Value(disc, "step_number", {.size = Font::CAPTION, .bold = true, .tone = Tone::ACCENT_INK});
        number.SetText(std::to_string(step));
        Paragraph(line, "GARDEN_STEP_" + std::to_string(step), TextAlign::Left).GetNode().Flex();
        // Each line has its own group, so the popup can change the opacity of one step without the
        // others.
        view.steps.push_back(&line.Group());
    }
    kit::Button(dialog.body, "CONTINUE", ClosePopup(dialog.root, false), {.name = "garden_help_done"});
    dialog.Add<FlowerHowToPlayPopup>(std::move(view));
}

}  // namespace

// No builder passes anything to the next; what they share is the stage.
void BuildFlowerBookPopups(Stage& stage) {
    BuildBook(stage);
    BuildCollectPopup(stage);
    BuildDescPopup(stage);
    BuildCollectAllReward(stage);
    BuildHowToPlay(stage);
}
