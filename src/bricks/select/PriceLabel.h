#pragma once

#include <string>

#include "bricks/state/Price.h"
#include "engine/scene/Component.h"

namespace Pellorin::Bricks {

/// What is still to pay for an item: coins, or the ads still to watch.
class PriceLabel final : public Component {
public:
    struct View {
        Text* priceText = nullptr;
        Node* coinIcon = nullptr;
        Node* adsIcon = nullptr;
    };

    explicit PriceLabel(View view) : view(view) {}

    void SetPrice(std::string item, Price price);
    void UpdatePrice();

private:
    void OnCreate() override;
    void OnDestroy() override;

    View view;
    std::string item;
    Price price;
};

}  // namespace Pellorin::Bricks
