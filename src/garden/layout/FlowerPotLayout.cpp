/*
 * Builds a pot and its plant from a single height, so that the whole scales together.
 */
#include "garden/layout/FlowerPotLayout.h"

#include "framework/kit/Kit.h"
#include "garden/GardenSprites.h"

namespace {

// Shares of the height. The plant's foot overlaps the pot, and stands on its soil.
constexpr float POT = 0.28f;
constexpr float PLANT = 0.76f;

}  // namespace

Vec2 FlowerPotPlantSize(float height) {
    return {height * FLOWER_POT_ASPECT, height * PLANT};
}

FlowerPot& BuildFlowerPot(Node& parent, float height) {
    const float width = height * FLOWER_POT_ASPECT;
    Node& node = kit::FixSize(parent.AddChild("flower_pot"), {width, height});
    Image& pot = kit::Art(node, GardenSprites::POT, {}, "pot");
    pot.GetNode().Place(Anchor::Bottom, {}, {width, height * POT});
    Image& plant = kit::Art(node, {}, {}, "plant");
    // Raised by the share the plant leaves free, so their tops meet: at height 1000 it spans 240
    // to 1000, overlapping the pot's 280 by 40. Inactive at first, as there is no flower yet.
    plant.GetNode().Place(Anchor::Bottom, {0, height * (1 - PLANT)}, FlowerPotPlantSize(height)).SetActive(false);
    return node.Add<FlowerPot>({.flowerImg = &plant, .flowerPot = &pot});
}
