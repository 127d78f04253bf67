#pragma once

/// Every file in which the game keeps progress, by its path under the data folder: the save files and the preferences.
inline constexpr const char* SAVED_FILES[] = {
    "SaveFiles/game_manager.json",       "SaveFiles/KillerSudokuManager.json",
    "SaveFiles/daily_manager.json",      "SaveFiles/currency_manager.json",
    "SaveFiles/LevelManager.json",       "SaveFiles/achievement_manager.json",
    "SaveFiles/DailyTaskManager.json",   "SaveFiles/UserDataManager.json",
    "SaveFiles/FlowerManager.json",      "SaveFiles/FlowerTaskManager.json",
    "SaveFiles/mobile_ads_manager.json", "SaveFiles/sound_manager.json",
    "SaveFiles/theme_manager.json",      "preferences.json",
};
