/*
 * Shows one currency's amount and sizes the badge around it. The first frame draws the amount and
 * subscribes to CurrencyManager, and each later change of the same currency draws it again.
 */
#include "progression/currency/CurrencyText.h"

#include "engine/ui/Text.h"
#include "progression/currency/CurrencyManager.h"

namespace Pellorin {

namespace {

// The same width that BuildCurrencyBadge gives the pill at first.
constexpr float AMOUNT_WIDTH = 65;
constexpr float OFFER_WIDTH = 125;
/// Makes room for the picture at the offer's left.
constexpr float OFFER_TEXT_X = 23;
constexpr float SIDE_PADDING = 12;

}  // namespace

void CurrencyText::OnFirstFrame() {
    CurrencyManager* currencies = CurrencyManager::Instance();
    // UpdateAmountText uses the manager without a check, so with none there is neither a first
    // draw nor a subscription.
    if (!currencies) return;
    UpdateAmountText();
    currencies->OnCurrencyChanged.Subscribe(*this, [this](const std::string& currencyId) {
        if (currencyId == view.currencyId) UpdateAmountText();
    });
}

void CurrencyText::UpdateAmountText() {
    const int amount = CurrencyManager::Instance()->GetAmount(view.currencyId);
    const bool offersRefill = amount == 0 && view.displayZeroString && view.zeroImg;

    view.uiText->SetText(offersRefill ? "+1" : std::to_string(amount));
    view.uiText->GetNode().SetX(offersRefill ? OFFER_TEXT_X : 0);
    if (view.zeroImg) view.zeroImg->SetActive(offersRefill);
    // Measured after SetText, as the width depends on the new text. An amount 30 wide needs 30 +
    // 24 = 54 and gets 65; one 60 wide gets 84.
    const float width =
        std::max(offersRefill ? OFFER_WIDTH : AMOUNT_WIDTH, view.uiText->PreferredWidth() + 2 * SIDE_PADDING);
    view.parentImg->SetSizeDelta({width, view.parentImg->SizeDelta().y});
}

}  // namespace Pellorin
