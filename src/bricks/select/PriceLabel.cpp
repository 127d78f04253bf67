/*
 * Keeps a price display in step with the progress record: SetPrice stores what to show, and every
 * ProgressUpdate draws it again.
 */
#include "bricks/select/PriceLabel.h"

#include "bricks/state/UserProgress.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Pellorin::Bricks {

void PriceLabel::OnCreate() {
    UserProgress::Current().ProgressUpdate.Subscribe(*this, &PriceLabel::UpdatePrice);
}

void PriceLabel::OnDestroy() {
    // The record lives for the whole run and so outlasts the label.
    UserProgress::Current().ProgressUpdate.Unsubscribe(*this);
}

void PriceLabel::SetPrice(std::string newItem, Price newPrice) {
    item = std::move(newItem);
    price = newPrice;
    UpdatePrice();
}

void PriceLabel::UpdatePrice() {
    // Of 3 ads with 1 watched, 2 are shown; a coin price has nothing subtracted.
    const int watched = price.type == PriceType::Ads ? UserProgress::Current().GetItemPurchaseProgress(item) : 0;
    if (view.priceText) view.priceText->SetText(std::to_string(price.value - watched));
    if (view.coinIcon) view.coinIcon->SetActive(price.type == PriceType::Coins);
    if (view.adsIcon) view.adsIcon->SetActive(price.type == PriceType::Ads);
}

}  // namespace Pellorin::Bricks
