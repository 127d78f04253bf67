/*
 * Declares a seed tile that works with a flower it does not own. Setup binds the flower and the
 * action, and can be called again to reuse the tile.
 */
#pragma once

#include <functional>

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

struct Flower;
class FlowerPot;

/// A seed's tile; `BuildFlowerChoiceItem` makes one.
class FlowerChoiceItem final : public Component {
public:
    using ClickAction = std::function<void(Flower& flower, FlowerChoiceItem& item)>;

    struct View {
        FlowerPot* flowerPot = nullptr;
        Node* selectFrame = nullptr;
        /// Marks a seed that still collects fragments.
        Node* fragments = nullptr;
    };

    explicit FlowerChoiceItem(View view) : view(view) {}

    void Setup(Flower& flower, ClickAction action = {});
    // Shows the mark whatever the count, until the next Setup decides anew.
    void forceShowFragmentIcon();
    void SelectFlower(bool isSelct);
    void OnClick();

private:
    View view;
    // Null until Setup; the flower must outlive its use by the tile.
    Flower* flowerData = nullptr;
    ClickAction clickAction;
};
