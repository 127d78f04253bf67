#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

struct Flower;
class FlowerListSelectAtHome;
class FlowerPot;

/// A blossom in the home screen's list, with the button that shows it at home or takes it away.
class FlowerCollectItemAtHome final : public Component {
public:
    struct View {
        FlowerPot* flowerPot = nullptr;
        Text* nameTxt = nullptr;
        Image* buttonBg = nullptr;
        Text* buttonTxt = nullptr;
    };

    explicit FlowerCollectItemAtHome(View view) : view(view) {}

    void Setup(const Flower& newFlower, FlowerListSelectAtHome& list);
    void RefreshButton();
    void ClickButton();

private:
    View view;
    const Flower* flower = nullptr;
    FlowerListSelectAtHome* listAtHome = nullptr;
    /// This flower is the one shown at home.
    bool selected = false;
};
