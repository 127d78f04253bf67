#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bricks/theme/ThemePreset.h"
#include "engine/scene/Event.h"

namespace Pellorin::Bricks {

/// The active theme of the current game, for the whole run. It follows the progress record's current game id, and
/// tells every themed element when the theme changes.
class ThemeController final : public Tracked {
public:
    using Theme = std::shared_ptr<const ThemePreset>;

    /// Made on first use.
    static ThemeController& Instance();
    /// For `RunWide` alone.
    ThemeController();

    Event<const ThemePreset&> ThemeChanged;
    Event<const ThemePreset&> ThemePurchased;

    /// Null until a game with a collection is current.
    const Theme& CurrentTheme() const { return currentTheme; }
    void SetCurrentTheme(Theme theme);
    /// The game id whose collection is loaded.
    const std::string& CurrentGameId() const { return currentGameId; }
    /// Stores the current theme's name as the current game's theme.
    void SaveCurrentTheme();
    std::vector<Theme> GetThemes() const { return themes; }
    bool IsThemePurchased(const ThemePreset& theme) const;
    /// Free, or unlocked.
    bool IsThemeAvailable(const ThemePreset& theme) const;
    void OnThemePurchased(const ThemePreset& theme);

private:
    void LoadThemeCollection();
    void OnProgressUpdate();

    std::vector<Theme> themes;
    Theme currentTheme;
    std::string currentGameId;
};

}  // namespace Pellorin::Bricks
