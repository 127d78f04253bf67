/*
 * Keeps an amount for each configured currency and tells listeners when one changes. OnInitialize
 * builds the list from config, and LoadSaveData then sets the amounts without raising an event.
 * Spending and giving both look the currency up with IndexOf and go through ChangeCurrency, which
 * stores the new amount before it raises OnCurrencyChanged. A spend that falls short can start a
 * rewarded ad, whose callback comes back through Give.
 */
#include "progression/currency/CurrencyManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "platform/Config.h"
#include "progression/tasks/DailyTaskManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin {

namespace {

CurrencyManager::CurrencyInfo ReadInfo(const Config& entry) {
    return {.id = entry["id"].String(),
            .startingAmount = entry["startingAmount"].Int(0, INT_MAX),
            .showNotEnoughPopup = entry["showNotEnoughPopup"].Bool(),
            .rewardAmount = entry["rewardAmount"].Int(0, INT_MAX)};
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view SPACES = " \t\r\n";
    // For blank text find_first_not_of gives npos, so the min drops the whole view; the npos + 1
    // on the next line then wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(SPACES), text.size()));
    return text.substr(0, text.find_last_not_of(SPACES) + 1);
}

std::optional<int> ParseAmount(std::string_view text) {
    // from_chars reads a minus sign but not a plus, so "+5" needs its sign removed to give 5.
    if (text.starts_with('+')) text.remove_prefix(1);
    int amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // Text with no digits or a value beyond int sets an error, and "12a" stops before the end;
    // each gives nullopt, not a partial number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return amount;
}

}  // namespace

void CurrencyManager::OnInitialize() {
    for (const Config& entry : Config::Load("currencies")["currencyInfos"].Items()) {
        currencies.push_back({ReadInfo(entry)});
    }
    // The list must be filled first, because LoadSaveData sets amounts just for currencies already
    // in it.
    InitSave();
}

int CurrencyManager::GetAmount(std::string_view currencyId) const {
    const int index = IndexOf(currencyId);
    return index < 0 ? 0 : currencies[index].amount;
}

bool CurrencyManager::TrySpend(std::string_view currencyId, int amount) {
    const int index = IndexOf(currencyId);
    if (index < 0) {
        Log::Info("{} id is not exists", currencyId);
        return false;
    }
    Currency& currency = currencies[index];
    // An exact match is enough: spending 3 out of 3 leaves 0.
    if (currency.amount >= amount) {
        ChangeCurrency(currency, -static_cast<long long>(amount));
        Log::Info("{} id is enough", currencyId);
        return true;
    }
    // The ads manager is checked here because RefillByAd uses its instance without a check.
    if (currency.info.showNotEnoughPopup && MobileAdsManager::Exists()) {
        RefillByAd(currency.info.id, currency.info.rewardAmount);
    }
    return false;
}

void CurrencyManager::RefillByAd(const std::string& currencyId, int amount) {
    const bool isHints = currencyId == HINTS;
    AnalyticsHelper::Event(isHints ? "CLICK_REWARD_HINTS_IN_NE" : "CLICK_REWARD_AUTO_NOTES_IN_NE");
    // The id is captured as a copy, since the reference passed in may not last until the ad has
    // been watched.
    const auto granted = [this, isHints, currencyId, amount] {
        AnalyticsHelper::Event(isHints ? "GET_HINTS_REWARD_IN_NE" : "GET_AUTO_NOTES_REWARD_IN_NE");
        Give(currencyId, amount);
        DailyTaskManager::Instance()->CompleteWatchADS();
    };
    MobileAdsManager::Instance()->ShowRewardAd({}, Guard(*this, granted));
}

void CurrencyManager::Give(std::string_view currencyId, int amount) {
    if (const int index = IndexOf(currencyId); index >= 0) ChangeCurrency(currencies[index], amount);
}

void CurrencyManager::Give(std::string_view data) {
    const std::string_view text = Trimmed(data);
    // Exactly one semicolon is allowed, so both "hints" and "hints;1;2" are refused before
    // anything changes.
    if (std::ranges::count(text, ';') != 1) {
        return Log::Error(R"([CurrencyManager] Give(string data) : Data format incorrect: "{}", should be "id;amount")",
                          data);
    }
    const std::size_t separator = text.find(';');
    const std::optional<int> amount = ParseAmount(Trimmed(text.substr(separator + 1)));
    if (!amount) {
        return Log::Error(R"([CurrencyManager] Give(string data) : Amount must be an integer, given data: "{}")", data);
    }
    Give(text.substr(0, separator), *amount);
}

Json CurrencyManager::Save() {
    Json amounts = Json::Object();
    for (const Currency& currency : currencies) amounts.Set(currency.info.id, currency.amount);
    return Json::Object({{"amounts", std::move(amounts)}});
}

void CurrencyManager::LoadSaveData(bool exists, const Json& saveData) {
    for (Currency& currency : currencies) {
        // Without a save each currency starts with its configured amount.
        currency.amount = exists ? saveData["amounts"][currency.info.id].AsInt() : currency.info.startingAmount;
    }
}

int CurrencyManager::IndexOf(std::string_view currencyId) const {
    const auto found =
        std::ranges::find_if(currencies, [&](const Currency& currency) { return currency.info.id == currencyId; });
    if (found != currencies.end()) return static_cast<int>(found - currencies.begin());
    Log::Error(R"([CurrencyManager] TrySpend : The given currencyId "{}" does not exist)", currencyId);
    return -1;
}

void CurrencyManager::ChangeCurrency(Currency& currency, long long delta) {
    // The sum is made in long long and clamped, so giving 5 to an amount of INT_MAX leaves INT_MAX
    // and does not overflow.
    currency.amount = static_cast<int>(std::clamp<long long>(currency.amount + delta, INT_MIN, INT_MAX));
    OnCurrencyChanged.Raise(currency.info.id);
}

}  // namespace Pellorin
