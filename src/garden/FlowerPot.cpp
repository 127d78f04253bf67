/*
 * Picks the picture for a plant from its flower's state and growth, and remembers the stage and
 * flower id it last showed. SetFlower compares against that memory to avoid setting the same
 * sprite again, so the other methods that change the plant's picture or hide it must keep the
 * memory in step. Tinting and bouncing work on the images directly and leave it alone.
 */
#include "garden/FlowerPot.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "garden/GardenSprites.h"

FlowerPot::Stage FlowerPot::StageOf(const Flower& flower) {
    constexpr int FIRST_SPROUT_UNTIL = 10;
    constexpr int SECOND_SPROUT_UNTIL = 100;

    if (flower.flowerState != FlowerState::Grow || flower.IsFullyGrown()) return Stage::Blossom;
    // Both limits belong to the lower stage: 10 is still the first sprout, 11 to 100 the second,
    // and 101 a young plant.
    if (flower.growVal <= FIRST_SPROUT_UNTIL) return Stage::FirstSprout;
    return flower.growVal <= SECOND_SPROUT_UNTIL ? Stage::SecondSprout : Stage::Young;
}

void FlowerPot::SetFlower(const Flower& flower, bool showBig) {
    const Stage stage = showBig ? Stage::Blossom : StageOf(flower);
    // The id counts too, because two flowers at the same stage can have different pictures.
    if (stage == shownStage && flower.id == shownFlowerId) return;
    shownStage = stage;
    shownFlowerId = flower.id;

    view.flowerImg->SetActive(true);
    switch (stage) {
        case Stage::FirstSprout: return view.flowerImg->SetSprite(GardenSprites::FIRST_SPROUT);
        case Stage::SecondSprout: return view.flowerImg->SetSprite(GardenSprites::SECOND_SPROUT);
        case Stage::Young: return view.flowerImg->SetSprite(GardenSprites::YoungPlant(flower));
        default: return view.flowerImg->SetSprite(GardenSprites::Blossom(flower));
    }
}

void FlowerPot::SetBlossomPicture(const Flower& flower, Sprite picture) {
    // Recorded as SetFlower would record it, so a later call for this flower's blossom keeps the
    // prepared picture.
    shownStage = Stage::Blossom;
    shownFlowerId = flower.id;
    view.flowerImg->SetActive(true);
    view.flowerImg->SetSprite(std::move(picture));
}

void FlowerPot::NoPlant() {
    // StageOf never returns Empty, so the next SetFlower gets past its comparison and turns the
    // image on again.
    shownStage = Stage::Empty;
    view.flowerImg->SetActive(false);
}

void FlowerPot::Tint(Color color) {
    view.flowerImg->SetColor(color);
    view.flowerPot->SetColor(color);
}

void FlowerPot::Bounce() {
    constexpr float SECONDS = 0.9f;
    constexpr float STRETCH = 0.09f;
    constexpr float SWAY_DEGREES = 2.5f;

    Node& plant = view.flowerImg->GetNode();
    // A bounce still running would set the same scale and rotation as the new one.
    Tween::KillAll(plant);
    Tween::Value(plant, 0, 1, SECONDS, [&plant](float share) {
        // Fades from 1 to 0, and both sines are 0 at the end, so the plant rests at scale 1
        // without rotation. At a share of 0.125 the strength is about 0.77, which makes the plant
        // about 7% taller and 3.4% narrower.
        const float strength = (1 - share) * (1 - share);
        const float stretch = STRETCH * strength * std::sin(share * 4 * PI);
        plant.SetScale({1 - stretch / 2, 1 + stretch}).SetRotation(-SWAY_DEGREES * strength * std::sin(share * 3 * PI));
    }).SetEase(Ease::Linear);
}
