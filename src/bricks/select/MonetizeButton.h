#pragma once

#include <string>

#include "bricks/select/AdHooks.h"
#include "bricks/state/Price.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Pellorin::Bricks {

class PriceLabel;

/// Unlocks a priced item, a game or a theme, by coins or by rewarded ads, and earns coins by rewarded ads.
class MonetizeButton final : public Component, public AdShowListener {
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

    /// The second network's older notifications. Nothing registers the button for them.
    void OnAdsReady(const std::string& /*placementId*/) {}
    void OnAdsError(const std::string& message);
    void OnAdsFinished(const std::string& /*placementId*/, bool /*completed*/) {}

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
