/*
 * Builds the sheet that lists flowers on the home screen and hands its parts to
 * `FlowerListSelectAtHome`. The root holds a backdrop and a mask with the sheet inside; tapping
 * the backdrop or the close button calls `CloseList` on the root. Tiles are not made here: the
 * component gets `BuildItem` as a template and a grid to put them in.
 */
#include "garden/layout/HomeFlowerListLayout.h"

#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "garden/home/FlowerCollectItemAtHome.h"
#include "garden/layout/FlowerPotLayout.h"

namespace {

using namespace kit;

// Used both for the area that the mask sits in and for the sheet itself, so that the open mask
// shows the sheet exactly.
constexpr float SHEET_HEIGHT = 1290;
constexpr float SHEET_RADIUS = 56;

FlowerCollectItemAtHome& BuildItem(Node& grid) {
    Node& tile = Column(grid, {.padding = {12, 12, 16, 12}}, "home_flower");
    Layer(tile, "face", Tone::INSET, {.radius = 32});
    FlowerPot& pot = BuildFlowerPot(tile, 290);
    Text& name = Value(tile, "home_flower_name", {.size = Font::CAPTION, .bold = true, .wrap = true});
    name.GetNode().Flex();

    const Action toggle = Call(tile, &FlowerCollectItemAtHome::ClickButton);
    // The toggle is built without a caption; the item gets the caption and the face through its
    // view.
    engine::Button& button = SmallButton(tile, "", toggle, {.name = "home_flower_toggle"});
    // Wide and high enough for a caption of two lines.
    button.GetNode().PreferWidth(292);
    button.Caption()->SetStyle({.size = Font::CAPTION, .bold = true, .wrap = true});
    button.Caption()->GetNode().PreferHeight(84);
    Node& face = button.GetNode().Find("face")->Stretch(Insets::Sides(0, 6));
    return tile.Add<FlowerCollectItemAtHome>(
        {.flowerPot = &pot, .nameTxt = &name, .buttonBg = face.Get<Image>(), .buttonTxt = button.Caption()});
}

/// Hangs from the mask's upper edge, and so slides in as the mask opens.
Node& BuildSheet(Node& mask, const Action& close) {
    Node& sheet = Column(mask, {}, "sheet").DockTop(SHEET_HEIGHT).BlockTouches();
    // The face reaches 56 below the sheet, as far as its corner radius. The lower round corners
    // thus lie past the sheet's edge, and only the upper ones show.
    Layer(sheet, "face", Tone::CARD, {.radius = SHEET_RADIUS}).GetNode().Stretch({.bottom = -SHEET_RADIUS});
    const HeaderParts header = Header(sheet, "HOME_FLOWER");
    header.bar->PreferHeight(170);
    Paint(*IconButton(*header.actions, "close", "close", close).GetNode().GetInChildren<Image>(), Tone::SOFT_INK);
    return sheet;
}

}  // namespace

FlowerListSelectAtHome& BuildHomeFlowerList(Node& homeScreen, Node& overlay) {
    // Inactive from the start, so the list stays hidden until it is opened.
    Node& root = homeScreen.AddChild("home_flower_list").BlockTouches().SetActive(false);
    const Action close = Call(root, &FlowerListSelectAtHome::CloseList);
    Node& backdrop = Panel(root, "backdrop", Tone::BACKDROP).GetNode();
    backdrop.Add<engine::Button>().onClick.Subscribe(backdrop, close);
    backdrop.Add<KeepInView>(KeepInView::Kind::Backdrop);

    // "opening" keeps its place and height at the bottom, and only the "mask" inside it goes to
    // the component, which can resize it without moving the area around it.
    Node& mask = root.AddChild("opening").DockBottom(SHEET_HEIGHT).AddChild("mask");
    Node& list = ScrollColumn(BuildSheet(mask, close), {.padding = {MARGIN, MARGIN, 0, MARGIN}});
    // The empty state sits in the same scrolling column as the grid, above it.
    Node& emptyTips = EmptyState(list, "HOME_FLOWER_EMPTY");
    return root.Add<FlowerListSelectAtHome>(
        {.targetPartent = &overlay,
         .prePartent = &homeScreen,
         .mask = &mask,
         .backdrop = &backdrop.Group(),
         .scrollViewContent = &Grid(list, {.count = 3, .cellSize = {0, 524}, .gap = {16, 16}}),
         .emptyTips = &emptyTips,
         .itemTemplate = BuildItem});
}
