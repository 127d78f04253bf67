#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bricks/state/GameState.h"
#include "engine/scene/Event.h"

namespace Pellorin::Bricks {

/// Rewarded ads watched towards an item's unlock.
struct PurchaseProgress {
    std::string item;
    int value = 0;
};

/// Everything that the bricks game keeps, all of it in the preferences store and none of it shared with the puzzle
/// app: unlocked items, ad progress, the game last played and its coins, and one saved state per game id. One record
/// lives for the whole run.
class UserProgress final : public Tracked {
public:
    static constexpr std::string_view KEY = "UserProgress";
    static constexpr std::string_view COINS_KEY = "GameCoins";
    static constexpr std::string_view PRE_MAX_KEY = "PreMax";
    static constexpr int START_COINS = 100;
    /// The best-brick threshold of a game that has just begun.
    static constexpr int PRE_MAX_START = 256;

    /// The record of this run, read on first use. A record that cannot be read starts empty; its text is kept aside.
    static UserProgress& Current();

    /// Raised after every change.
    Event<> ProgressUpdate;

    /// The saved coins, and those held back for a game's state.
    int Coins();
    /// Coins spent beyond the saved ones come out of the held ones.
    void SetCoins(int value);
    /// Adds coins that a game has earned with a field that is not saved yet. They show at once, but are written only
    /// with that game's state (`SaveGameStateWithCoins`): a run that ends first has neither the field nor its coins,
    /// and pays them once when it plays that field again.
    void HoldCoins(int count);
    const std::string& CurrentGameId() const { return currentGameId; }
    void SetCurrentGameId(std::string id);
    /// The current game's theme; empty when that game has no state.
    std::string CurrentThemeId();
    /// Does nothing when the current game has no state.
    void SetCurrentThemeId(std::string id);

    bool IsItemPurchased(std::string_view item) const;
    void OnItemPurchased(std::string item);
    int GetItemPurchaseProgress(std::string_view item) const;
    void SetItemPurchaseProgress(std::string item, int value);
    const std::vector<std::string>& PurchasedItems() const { return purchasedItems; }
    const std::vector<PurchaseProgress>& PurchaseInProgress() const { return purchaseInProgress; }

    /// The state of a game id, read from the store the first time. None for an empty id, a missing key, or a text
    /// that cannot be read (which is kept aside).
    template <class T>
    T* GetGameState(const std::string& id) {
        if (const auto known = gameStates.find(id); known != gameStates.end()) {
            if (T* state = dynamic_cast<T*>(known->second.get())) return state;
        }
        return static_cast<T*>(ReadGameState(id, std::make_shared<T>()));
    }
    /// Registers a state under the id; nothing is written.
    void SetGameState(const std::string& id, std::shared_ptr<GameState> state) { gameStates[id] = std::move(state); }
    /// Writes the registered state of the id, if there is one.
    void SaveGameState(const std::string& id);
    /// Writes the state of the id and the held coins in one go.
    void SaveGameStateWithCoins(const std::string& id);
    void Save();

    /// Reads a record from its JSON text; for `Current` and for tests.
    static std::unique_ptr<UserProgress> Parse(std::string_view text);
    std::string ToText() const;

private:
    /// Fills `state` from the store and registers it; null when there is nothing readable under the id.
    GameState* ReadGameState(const std::string& id, std::shared_ptr<GameState> state);
    void Changed();

    std::map<std::string, std::shared_ptr<GameState>, std::less<>> gameStates;
    /// The saved coins, without the held ones.
    int coins = START_COINS;
    int heldCoins = 0;
    std::vector<std::string> purchasedItems;
    std::vector<PurchaseProgress> purchaseInProgress;
    std::string currentGameId;
    /// Ids whose saved text could not be read in this run, so that it is reported once.
    std::set<std::string, std::less<>> unreadableIds;
};

}  // namespace Pellorin::Bricks
