#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "framework/save/SaveableManager.h"

namespace Pellorin {

/// Holds the player's hints and auto-notes, as config/currencies.json describes them.
class CurrencyManager final : public SaveableManager<CurrencyManager> {
public:
    static constexpr char HINTS[] = "hints";
    static constexpr char AUTO_NOTES[] = "autonotes";

    struct CurrencyInfo {
        std::string id;
        int startingAmount = 0;
        /// Whether a spend that fails starts a rewarded ad, which pays `rewardAmount`.
        bool showNotEnoughPopup = false;
        int rewardAmount = 0;
    };

    /// An unknown id is an error for each of these, and changes nothing.
    int GetAmount(std::string_view currencyId) const;
    /// False when there is too little, even if the ad that this starts then refills the currency.
    bool TrySpend(std::string_view currencyId, int amount);
    void Give(std::string_view currencyId, int amount);
    /// Takes "id;amount".
    void Give(std::string_view data);
    /// Plays a rewarded ad that pays the amount.
    void RefillByAd(const std::string& currencyId, int amount);

    Event<const std::string&> OnCurrencyChanged;

    std::string SaveId() const override { return "currency_manager"; }
    Json Save() override;

private:
    struct Currency {
        CurrencyInfo info;
        int amount = 0;
    };

    void OnInitialize() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    /// The currency's position; -1, with an error, when there is none.
    int IndexOf(std::string_view currencyId) const;
    void ChangeCurrency(Currency& currency, long long delta);

    std::vector<Currency> currencies;
};

}  // namespace Pellorin
