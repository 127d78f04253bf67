#pragma once

#include "engine/Color.h"
#include "engine/Fwd.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

struct Flower;

/// A pot with a plant in it; `BuildFlowerPot` makes one. Showing what already shows costs next to nothing.
class FlowerPot final : public Component {
public:
    struct View {
        Image* flowerImg = nullptr;
        Image* flowerPot = nullptr;
    };

    /// The tint of whatever stands behind a pot that is turned dark.
    static constexpr Color DARK_BACKGROUND = Color::Bytes(200, 200, 200, 200);

    explicit FlowerPot(View view) : view(view) {}

    /// A growing flower shows as far as it has grown, unless `showBig` is set. Any other shows its blossom.
    void SetFlower(const Flower& flower, bool showBig);
    void NoPlant();
    /// Shows the blossom of `flower` as `picture`, drawn ahead of time.
    void SetBlossomPicture(const Flower& flower, Sprite picture);

    /// Greyed, for a flower that has not blossomed.
    void TurnOff() { Tint(Color::Bytes(100, 100, 100, 220)); }
    void TurnOn() { Tint(Color::White()); }
    /// Dimmed, for the black theme.
    void TurnDark() { Tint(Color::Bytes(200, 200, 200, 220)); }

    /// The plant springs up a little, and sways until it rests.
    void Bounce();

private:
    enum class Stage { Empty, FirstSprout, SecondSprout, Young, Blossom };

    static Stage StageOf(const Flower& flower);
    void Tint(Color color);

    View view;
    Stage shownStage = Stage::Empty;
    int shownFlowerId = 0;
};
