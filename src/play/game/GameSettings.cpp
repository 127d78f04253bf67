#include "play/game/GameSettings.h"

#include <algorithm>
#include <array>

#include "platform/Json.h"

namespace Pellorin::Sudoku {

namespace {

struct Switch {
    std::string_view name;
    const char* saveKey;
    bool GameSettings::*field;
    bool whenNotInFile = false;
};

constexpr std::array<Switch, 6> SWITCHES{{
    {GameSetting::MISTAKES, "showIncorrectNumbers", &GameSettings::showIncorrectNumbers},
    {GameSetting::NOTES, "removeNumbersFromNotes", &GameSettings::removeNumbersFromNotes},
    {GameSetting::NUMBERS, "hideAllPlacedNumbers", &GameSettings::hideAllPlacedNumbers},
    {GameSetting::LIVE_MODE, "liveModeOpen", &GameSettings::liveModeOpen},
    {GameSetting::FLOWER_SHOW, "flowerShowAtHome", &GameSettings::flowerShowAtHome, true},
    {GameSetting::SMART_REMINDER, "enableSmartReminder", &GameSettings::enableSmartReminder},
}};

}  // namespace

bool GameSettings::Get(std::string_view name) const {
    const auto found = std::ranges::find(SWITCHES, name, &Switch::name);
    return found != SWITCHES.end() && this->*found->field;
}

void GameSettings::Set(std::string_view name, bool value) {
    const auto found = std::ranges::find(SWITCHES, name, &Switch::name);
    if (found != SWITCHES.end()) this->*found->field = value;
}

void GameSettings::SaveInto(Json& saveData) const {
    for (const Switch& setting : SWITCHES) saveData.Set(setting.saveKey, this->*setting.field);
}

GameSettings GameSettings::FromSave(const Json& saveData) {
    GameSettings settings;
    for (const Switch& setting : SWITCHES) {
        const Json& saved = saveData[setting.saveKey];
        settings.*setting.field = saved.Exists() ? saved.AsBool() : setting.whenNotInFile;
    }
    return settings;
}

}  // namespace Pellorin::Sudoku
