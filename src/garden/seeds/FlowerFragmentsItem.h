#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

/// A seed packet with the flower that its fragments grow into.
class FlowerFragmentsItem final : public Component {
public:
    struct View {
        Image* flowerImg = nullptr;
    };

    explicit FlowerFragmentsItem(View view) : view(view) {}

    void SetFlower(int flowerId);

private:
    View view;
};
