/*
 * Builds a seed's tile from a pot, a selection frame and a fragment picture, all sized from the
 * tile, and hands them to its FlowerChoiceItem.
 */
#include "garden/layout/FlowerChoiceLayout.h"

#include "framework/kit/Kit.h"
#include "garden/GardenSprites.h"
#include "garden/layout/FlowerPotLayout.h"

FlowerChoiceItem& BuildFlowerChoiceItem(Node& parent, Vec2 size) {
    using namespace kit;
    constexpr float RADIUS = 32;

    Node& tile = FixSize(Panel(parent, "seed_tile", Tone::INSET, {.radius = RADIUS}).GetNode(), size);
    FlowerPot& pot = BuildFlowerPot(tile, size.y - GAP);
    Node& frame = Panel(tile, "select_frame", Tone::ACCENT, {.radius = RADIUS, .stroke = 6}).GetNode();
    Node& fragments = Art(tile, GardenSprites::FRAGMENT, {}, "fragments").GetNode();
    // A square of 34% of the tile's width: a tile 200 wide gets 68 by 68.
    fragments.Place(Anchor::BottomRight, {-10, 10}, Vec2{size.x, size.x} * 0.34f);
    return tile.Add<FlowerChoiceItem>({.flowerPot = &pot, .selectFrame = &frame, .fragments = &fragments});
}
