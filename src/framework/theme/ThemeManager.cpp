/*
 * Puts saving and notification around the run-wide ThemeCatalog, which holds the active index
 * itself. A player's choice goes through SetActiveTheme, which tells the views; a loaded one goes
 * through SetActiveThemeIndex, which does not.
 */
#include "framework/theme/ThemeManager.h"

#include "framework/theme/ThemeColor.h"

namespace Pellorin::Sudoku {

void ThemeManager::OnCreate() {
    SaveableManager::OnCreate();
    InitSave();
}

void ThemeManager::SetActiveThemeIndex(int index) {
    catalog.SetActiveIndex(index);
    // Must follow the index change, since ThemeColor reads the theme that is active now.
    Engine::Current().SetMarginColor(ThemeColor("margin"));
}

void ThemeManager::SetActiveTheme(int index) {
    Log::Info("SetActiveTheme {}", index);
    if (index == ActiveThemeIndex()) return;
    if (!catalog.HasTheme(index)) return Log::Error("[ThemeManager] There is no theme with the index {}", index);
    SetActiveThemeIndex(index);
    themeBehaviours.ForEach([](IThemeBehaviour& view) { view.NotifyThemeChanged(); });
    OnThemeChanged.Raise();
}

void ThemeManager::SetActiveTheme(const Theme& theme) {
    // A name that is not found gives an index equal to the number of themes, which the other
    // overload rejects with an error.
    SetActiveTheme(static_cast<int>(std::ranges::find(Themes(), theme.name, &Theme::name) - Themes().begin()));
}

bool ThemeManager::GetItemColor(std::string_view itemId, Color& color) const {
    const Color* found = catalog.FindColor(itemId);
    color = found ? *found : Color::White();
    return found != nullptr;
}

bool ThemeManager::GetItemSprite(std::string_view itemId, Sprite& sprite) const {
    const Sprite* found = catalog.FindSprite(itemId);
    sprite = found ? *found : Sprite();
    return found != nullptr;
}

Json ThemeManager::Save() {
    return Json::Object({{"active_theme_index", ActiveThemeIndex()}});
}

void ThemeManager::LoadSaveData(bool exists, const Json& saveData) {
    // A saved index that no longer fits, such as 3 with two themes, ends up as the default theme
    // inside the catalog.
    SetActiveThemeIndex(exists ? saveData["active_theme_index"].AsInt() : catalog.DefaultIndex());
}

}  // namespace Pellorin::Sudoku
