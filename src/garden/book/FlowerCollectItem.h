#pragma once

#include "engine/scene/Component.h"

struct Flower;
class FlowerImgsBooktPopup;
class FlowerPot;

/// One flower in the book: greyed until it has blossomed.
class FlowerCollectItem final : public Component {
public:
    struct View {
        FlowerPot* flowerPot = nullptr;
        /// Behind a blossom; it marks the one shown at home.
        Image* highLightBg = nullptr;
        Node* homeMark = nullptr;
        Node* redPoint = nullptr;
    };

    explicit FlowerCollectItem(View view) : view(view) {}

    void Setup(Flower& data, FlowerImgsBooktPopup& fibp);
    void ReFreshButton();
    void OnClickFlower();

private:
    View view;
    Flower* flower = nullptr;
    FlowerImgsBooktPopup* flowerImgsBooktPopup = nullptr;
};
