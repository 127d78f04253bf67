#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Pellorin {

/// Keeps a badge showing how much of a currency the player has. `BuildCurrencyBadge` makes one.
class CurrencyText final : public Component {
public:
    struct View {
        std::string currencyId;
        /// Whether an empty currency shows `zeroImg` and "+1", the offer of a refill.
        bool displayZeroString = true;
        Text* uiText = nullptr;
        Node* zeroImg = nullptr;
        Node* parentImg = nullptr;
    };

    explicit CurrencyText(View view) : view(std::move(view)) {}

private:
    void OnFirstFrame() override;
    void UpdateAmountText();

    View view;
};

}  // namespace Pellorin
