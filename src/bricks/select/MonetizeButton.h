#pragma once

#include <string>

#include "bricks/state/Price.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Pellorin::Bricks {

class PriceLabel;

/// Unlocks a priced item, a game or a theme, by coins or by rewarded ads, and earns coins by rewarded ads.
class MonetizeButton final : public Component {
public:
    /// Coins per rewarded ad of Get Coins.
    static constexpr int AdsReward = 25;

    struct View {
        Button* buy = nullptr;
        Button* watchAds = nullptr;
        Button* getCoins = nullptr;
        /// Shown while an ad is on its way.
        Node* loading = nullptr;
        PriceLabel* priceLabel = nullptr;
    };

    explicit MonetizeButton(View view) : view(view) {}

    /// Raised when the item has been paid; the listener records the unlock.
    Event<> PurchaseComplete;

    const std::string& Item() const { return item; }
    const Price& GetPrice() const { return price; }
    void SetPrice(std::string item, Price price);
    int PurchaseProgress() const;
    void SetPurchaseProgress(int value);
    void UpdateButtons();

    void OnBuyClick();
    void OnWatchAdsClick();
    void OnGetCoinsClick();
    void OnRewardFinished();
    void OnCloseReward();

private:
    enum class Pending { None, WatchAds, GetCoins };

    void OnCreate() override;
    void OnEnable() override { UpdateButtons(); }
    void AskForReward(Pending reward);

    View view;
    std::string item;
    Price price;
    Pending pending = Pending::None;
};

}  // namespace Pellorin::Bricks
