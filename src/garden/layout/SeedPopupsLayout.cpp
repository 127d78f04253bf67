/*
 * Builds three popups: the fragments just won, the list of seeds to plant and the seeds just
 * unlocked. Each builder opens a `Dialog`, fills its body from top to bottom, and adds the popup's
 * component last, once the nodes it points to exist. The list and the unlock popup get a function
 * that makes a tile, not finished tiles, so their number is left to the component.
 */
#include "garden/layout/SeedPopupsLayout.h"

#include "framework/kit/Kit.h"
#include "garden/GardenIds.h"
#include "garden/GardenSprites.h"
#include "garden/layout/FlowerChoiceLayout.h"
#include "garden/layout/RewardLayout.h"
#include "garden/seeds/FlowerChoiceItem.h"
#include "garden/seeds/FlowerFragmentsItem.h"
#include "garden/seeds/FlowerSeedCollectPopup.h"
#include "garden/seeds/FlowerSeedSelectPopup.h"
#include "garden/seeds/FlowerSeedUnlockPopup.h"

namespace {

using namespace kit;

// Serves as the size of the tile and of the grid's cell, so the two cannot drift apart.
constexpr Vec2 TILE_SIZE{280, 360};
constexpr Vec2 NEW_SEED_SIZE{200, 260};
constexpr float SEED_LIST_HEIGHT = 1640;
/// Fragments paid each time the list of new seeds closes. The garden pays its fragments through tasks and gifts.
constexpr int UNLOCK_FRAGMENTS = 0;

// `Bind` takes the item itself, which exists already, whereas `Call` elsewhere takes a node that
// gets its component later. The unlock popup uses the plain tile, without this tap action.
FlowerChoiceItem& BuildTappableTile(Node& parent, Vec2 size) {
    FlowerChoiceItem& item = BuildFlowerChoiceItem(parent, size);
    Tappable(item.GetNode(), Bind(item, &FlowerChoiceItem::OnClick));
    return item;
}

/// A seed packet with the flower in its window.
FlowerFragmentsItem& BuildFragmentsItem(Node& parent, float size) {
    // The window of the packet's picture, in shares of its side, from its centre.
    constexpr float WINDOW_RISE = -15.f / 256;
    // For a packet of 420, the window is 420 * 132 / 256 = 216.6 wide and its centre is shifted by
    // 420 * -15 / 256 = -24.6. The flower takes 92% of the window, about 199, which leaves a
    // narrow rim. A new packet picture needs new shares here.
    constexpr float WINDOW_DIAMETER = 132.f / 256;
    Node& packet = FixSize(parent.AddChild("seed_packet"), {size, size});
    Art(packet, "garden/packet_blank", {}).GetNode().Stretch();
    // The sprite is empty at first; the image goes to `FlowerFragmentsItem`, whose task it is to
    // show a flower.
    Image& flower = Art(packet, {}, Vec2{1, 1} * size * WINDOW_DIAMETER * 0.92f, "packet_flower");
    flower.GetNode().SetY(size * WINDOW_RISE);
    Node& badge = Art(packet, GardenSprites::FRAGMENT, Vec2{1, 1} * size * 0.36f, "packet_fragment").GetNode();
    // `Place` also takes a size, so the badge's own size is passed back to keep it. For a packet
    // of 420 the badge is 151.2 wide and offset by 25.2 and -8.4 from the corner.
    badge.Place(Anchor::BottomRight, {size * 0.06f, -size * 0.02f}, badge.SizeDelta());
    return packet.Add<FlowerFragmentsItem>({.flowerImg = &flower});
}

void BuildSeedCollectPopup(Stage& stage) {
    // Unlike the other two dialogs here, this one turns off closing on back, so the prize is not
    // dismissed that way.
    Dialog dialog(stage, GardenIds::SEED_COLLECT, {.title = "SEED_FRAGMENTS", .closesOnBack = false});
    Node& scene = dialog.body.AddChild("fragments").PreferHeight(520);
    Rays(scene, 600);
    // The packet and the growth picture share one scene, and the view gets both, since duplicate
    // fragments turn into growth.
    FlowerSeedCollectPopup::View view{.flowerFragmentsItem = &BuildFragmentsItem(scene, 420)};
    view.growValIcon = &Art(scene, GardenSprites::GROWTH, {300, 300}, "growth_picture").GetNode();
    view.rewardNumTxt = &Value(dialog.body, "fragments_won", {.size = Font::HEADING, .bold = true, .wrap = true});
    // The outer node keeps a height of 110, and the view gets only the paragraph inside. Hiding
    // the note therefore leaves the dialog's height as it was. The two button slots below follow
    // the same pattern.
    Node& duplicate = dialog.body.AddChild("duplicate_note").PreferHeight(110);
    view.duplicateTxt = &Paragraph(duplicate, "SEED_DUPLICATE").GetNode();

    Node& adSlot = ButtonSlot(dialog.body, "ad_offer");
    view.adButton =
        &AdButton(adSlot, "SEED_ONE_MORE", Call(dialog.root, &FlowerSeedCollectPopup::Collectx3), "fragments_one_more")
             .GetNode();
    Node& collectSlot = ButtonSlot(dialog.body, "collect");
    view.collectButton = &kit::Button(collectSlot, "COLLECT", Call(dialog.root, &FlowerSeedCollectPopup::Collect),
                                      {.style = ButtonStyle::Collect, .name = "fragments_collect"})
                              .GetNode();
    dialog.Add<FlowerSeedCollectPopup>(view);
}

// Fills the view's pointers to the three texts and to the whole block, so that the block can be
// shown or hidden in one step.
void BuildSeedIntro(Node& body, FlowerSeedSelectPopup::View& view) {
    Node& intro = Column(body, {.gap = 12, .padding = {28, 28, 24, 24}}, "seed_intro");
    Layer(intro, "face", Tone::INSET, {.radius = 36});
    view.seedIntro = &intro;
    view.flowerNameTxt = &Value(intro, "seed_name", {.size = Font::HEADING, .bold = true});
    view.flowerLanTxt = &Value(intro, "seed_meaning", {.tone = Tone::ACCENT_INK, .wrap = true});
    view.flowerProgressTxt = &Value(intro, "seed_progress", {.size = Font::CAPTION + 4, .tone = Tone::SOFT_INK});
}

void BuildSeedSelectPopup(Stage& stage) {
    Dialog dialog(stage, GardenIds::SEED_LIST,
                  {.title = "SEEDS", .style = DialogStyle::Sheet, .height = SEED_LIST_HEIGHT});
    // The lambda's `->` return type matters: without it the type would be deduced as a value, and
    // the reference to the tile just built would be lost. The unlock popup's template spells it
    // out for the same reason.
    FlowerSeedSelectPopup::View view{
        .itemTemplate = [](Node& grid) -> FlowerChoiceItem& { return BuildTappableTile(grid, TILE_SIZE); }};
    view.nextFreeTime = &Chip(dialog.body, "seed_list_renew", "clock");
    Node& list = ScrollColumn(dialog.body, {}, "seed_list");
    // `ScrollColumn` returns the node that holds the content, so it is the parent that must be
    // flexible. It takes the part of the sheet's fixed height that the chip, the intro and the
    // buttons leave.
    list.Parent()->Flex();
    view.scrollViewContent = &Grid(list, {.count = 3, .cellSize = TILE_SIZE, .gap = {GAP, GAP}}, "seeds");
    view.noSeedState = &EmptyState(list, "NO_SEED_TO_PLANT", "garden/packet_blank", {300, 300});
    // Found inside the empty state, which must therefore be built and stored first.
    view.noSeedTips = view.noSeedState->GetInChildren<Text>();

    BuildSeedIntro(dialog.body, view);
    // Both buttons go into one slot that is only one button high. The view receives their two
    // nodes, so the popup can show the one that suits the chosen seed.
    Node& buttons = ButtonSlot(dialog.body, "seed_buttons");
    view.plantBtn = &kit::Button(buttons, "PLANT", Call(dialog.root, &FlowerSeedSelectPopup::OnPlanting),
                                 {.icon = "seed", .name = "seed_plant"})
                         .GetNode();
    view.getFragmentsBtn = &kit::Button(buttons, "GET_FRAGMENTS", Call(dialog.root, &FlowerSeedSelectPopup::onCollect),
                                        {.style = ButtonStyle::Secondary, .name = "seed_get_fragments"})
                                .GetNode();
    // The view is moved into the component and must not be used after this line.
    dialog.Add<FlowerSeedSelectPopup>(std::move(view));
}

void BuildSeedUnlockPopup(Stage& stage) {
    Dialog dialog(stage, GardenIds::SEED_UNLOCK, {.title = "SEEDS_UNLOCKED"});
    Paragraph(dialog.body, "SEEDS_UNLOCKED_TIPS");
    // The row starts empty; its height is set to that of a tile, 260, so the dialog has room for
    // the seeds before they are added.
    Node& seeds = Row(dialog.body, {.gap = 16, .justify = Align::Center}, "new_seeds").PreferHeight(NEW_SEED_SIZE.y);
    // The button closes the popup directly, without a method of `FlowerSeedUnlockPopup`.
    kit::Button(dialog.body, "CONTINUE", ClosePopup(dialog.root, false), {.name = "new_seeds_continue"});
    dialog.Add<FlowerSeedUnlockPopup>(
        {.itemTemplate = [](Node& row) -> FlowerChoiceItem& { return BuildFlowerChoiceItem(row, NEW_SEED_SIZE); },
         .container = &seeds,
         .rewardFragmentsNum = UNLOCK_FRAGMENTS});
}

}  // namespace

void BuildSeedPopups(Stage& stage) {
    BuildSeedCollectPopup(stage);
    BuildSeedSelectPopup(stage);
    BuildSeedUnlockPopup(stage);
}
