#pragma once

#include <string_view>

class Json;

namespace Pellorin::Sudoku {

/// The names that `GameManager::SetGameSetting` takes.
namespace GameSetting {
inline constexpr char MISTAKES[] = "mistakes";
inline constexpr char NOTES[] = "notes";
inline constexpr char NUMBERS[] = "numbers";
inline constexpr char LIVE_MODE[] = "livemode";
inline constexpr char FLOWER_SHOW[] = "flowerShow";
inline constexpr char SMART_REMINDER[] = "smartReminder";
}  // namespace GameSetting

/// The player's switches.
struct GameSettings {
    bool showIncorrectNumbers = true;
    bool removeNumbersFromNotes = true;
    bool hideAllPlacedNumbers = true;
    bool liveModeOpen = false;
    bool flowerShowAtHome = true;
    bool enableSmartReminder = true;

    /// By a `GameSetting` name. An unknown one reads as off, and setting it changes nothing.
    bool Get(std::string_view name) const;
    void Set(std::string_view name, bool value);

    /// The switches are members of the game manager's own record.
    void SaveInto(Json& saveData) const;
    static GameSettings FromSave(const Json& saveData);
};

}  // namespace Pellorin::Sudoku
