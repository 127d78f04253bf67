/*
 * Keeps the player's record and the game states in memory and writes them to the preferences
 * store. Most setters change a member and end in Changed, which saves the record and then tells
 * the listeners. Coins have a key of their own, and those earned ahead of a saved field wait in
 * `heldCoins`. Game states are read by id on demand, stay registered in `gameStates`, and are
 * written by SaveGameState.
 */
#include "bricks/state/UserProgress.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Pellorin::Bricks {

namespace {

struct Loaded {
    std::unique_ptr<UserProgress> progress;
};

/// Parses a saved text as an object. A text that cannot be read is copied to "<key>.damaged", so that nothing is lost
/// when the key is written again.
std::optional<Json> ReadSaved(std::string_view key, const std::string& text) {
    // This wording stays for a text that parses but is something else, such as an array.
    std::string problem = "it holds no object";
    std::optional<Json> json = Json::Parse(text, &problem);
    if (json && json->IsObject()) return json;
    const std::string aside = std::string(key) + ".damaged";
    Machine().preferences.SetString(aside, text);
    Log::Error(
        "[UserProgress] The saved \"{}\" cannot be read ({}); it starts afresh, and the old text is kept as \"{}\"",
        key, problem, aside);
    return std::nullopt;
}

}  // namespace

UserProgress& UserProgress::Current() {
    auto& loaded = RunWide<Loaded>();
    if (!loaded.progress) {
        const std::string text = Machine().preferences.GetString(KEY, "{}");
        Log::Info("UserProgress : {}", text);
        // ReadSaved serves here as the check that sets a damaged text aside; Parse then reads the
        // text again and would by itself fall back to an empty record without a word.
        loaded.progress = ReadSaved(KEY, text) ? Parse(text) : std::make_unique<UserProgress>();
    }
    return *loaded.progress;
}

std::unique_ptr<UserProgress> UserProgress::Parse(std::string_view text) {
    auto progress = std::make_unique<UserProgress>();
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject()) return progress;
    if ((*json)["coins"].IsNumber()) progress->coins = (*json)["coins"].AsInt();
    for (const Json& item : (*json)["purchasedItems"].Items()) {
        if (item.IsString()) progress->purchasedItems.push_back(item.AsString());
    }
    for (const Json& entry : (*json)["purchaseInProgress"].Items()) {
        // An entry without an item name is dropped, as no lookup could find it.
        if (entry["item"].IsString())
            progress->purchaseInProgress.push_back({entry["item"].AsString(), entry["value"].AsInt()});
    }
    if ((*json)["currentGameId"].IsString()) progress->currentGameId = (*json)["currentGameId"].AsString();
    return progress;
}

std::string UserProgress::ToText() const {
    Json json = Json::Object();
    json.SetNew("coins", coins);
    json.SetNew("purchasedItems", purchasedItems);
    Json entries = Json::Array();
    for (const auto& [item, value] : purchaseInProgress) entries.Add(Json::Object({{"item", item}, {"value", value}}));
    json.SetNew("purchaseInProgress", std::move(entries));
    json.SetNew("currentGameId", currentGameId);
    return json.ToString();
}

int UserProgress::Coins() {
    // The coin key is read anew on every call and overrides the amount that came with the record;
    // a store without the key gives the starting 100.
    coins = Machine().preferences.GetInt(COINS_KEY, START_COINS);
    return coins + heldCoins;
}

void UserProgress::SetCoins(int value) {
    // With 100 saved and 30 held, the total is 130. Setting 105 keeps 30 held and saves 75;
    // setting 10 cuts the held coins to 10 and saves 0. Either way the two parts add up to the
    // value asked for.
    heldCoins = std::min(heldCoins, std::max(value, 0));
    coins = value - heldCoins;
    // Must come before Changed, because listeners that call Coins read this key and would
    // otherwise get the old amount.
    Machine().preferences.SetInt(COINS_KEY, coins);
    Changed();
}

void UserProgress::HoldCoins(int count) {
    heldCoins += count;
    // Raised without saving: displays show the larger total, while the store waits for
    // SaveGameStateWithCoins.
    ProgressUpdate.Raise();
}

void UserProgress::SetCurrentGameId(std::string id) {
    currentGameId = std::move(id);
    Changed();
}

std::string UserProgress::CurrentThemeId() {
    const GameState* state = GetGameState<GameState>(currentGameId);
    return state ? state->ThemeId() : std::string();
}

void UserProgress::SetCurrentThemeId(std::string id) {
    GameState* state = GetGameState<GameState>(currentGameId);
    if (!state) return;
    state->SetThemeId(std::move(id));
    // The theme is part of the game's state, not of the record that Changed saves, so it needs
    // this write of its own.
    SaveGameState(currentGameId);
    Changed();
}

bool UserProgress::IsItemPurchased(std::string_view item) const {
    return std::ranges::find(purchasedItems, item) != purchasedItems.end();
}

void UserProgress::OnItemPurchased(std::string item) {
    purchasedItems.push_back(std::move(item));
    Changed();
}

int UserProgress::GetItemPurchaseProgress(std::string_view item) const {
    const auto found = std::ranges::find(purchaseInProgress, item, &PurchaseProgress::item);
    return found == purchaseInProgress.end() ? 0 : found->value;
}

void UserProgress::SetItemPurchaseProgress(std::string item, int value) {
    // Removing the old entry first keeps one per item, which the lookup relies on as it takes the
    // first match. The name is moved from only afterwards, since the comparison still needs it.
    std::erase_if(purchaseInProgress, [&](const PurchaseProgress& entry) { return entry.item == item; });
    purchaseInProgress.push_back({std::move(item), value});
    Changed();
}

GameState* UserProgress::ReadGameState(const std::string& id, std::shared_ptr<GameState> state) {
    // An id already found unreadable is turned away here, so its text is not copied aside and
    // logged on each request.
    if (id.empty() || !Machine().preferences.HasKey(id) || unreadableIds.contains(id)) return nullptr;
    const std::optional<Json> json = ReadSaved(id, Machine().preferences.GetString(id));
    if (!json) {
        unreadableIds.insert(id);
        return nullptr;
    }
    state->FromJson(*json);
    GameState* read = state.get();
    // Registered only after a successful read; later requests get this object, and changes to it
    // reach the store through SaveGameState.
    gameStates[id] = std::move(state);
    return read;
}

void UserProgress::SaveGameState(const std::string& id) {
    if (const auto known = gameStates.find(id); known != gameStates.end()) {
        // The damaged text is about to be replaced by a good one, so the id may be read again.
        unreadableIds.erase(id);
        Machine().preferences.SetString(id, known->second->ToJson().ToString());
    }
}

void UserProgress::SaveGameStateWithCoins(const std::string& id) {
    platform::Preferences& preferences = Machine().preferences;
    const platform::Preferences::Together together(preferences);
    // The held coins are cleared as they are added to the saved ones: 100 saved and 5 held become
    // 105 and 0. The total is the same before and after, so no ProgressUpdate is needed.
    if (const int held = std::exchange(heldCoins, 0); held > 0) {
        coins = preferences.GetInt(COINS_KEY, START_COINS) + held;
        preferences.SetInt(COINS_KEY, coins);
        Save();
    }
    SaveGameState(id);
}

void UserProgress::Save() {
    Machine().preferences.SetString(KEY, ToText());
}

void UserProgress::Changed() {
    // Saved before the event, so that listeners run when the change is already in the store.
    Save();
    ProgressUpdate.Raise();
}

}  // namespace Pellorin::Bricks
