#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/render/Sprite.h"
#include "framework/StringMap.h"

class Config;

namespace Pellorin::Sudoku {

struct Theme {
    std::string name;
    bool defaultTheme = false;
    std::vector<Color> themeColors;
    std::vector<Sprite> themeSprites;
};

/// The themes of config/themes.json and which one is active. It is run-wide, so that scenes without a `ThemeManager`
/// have colours too.
///
/// An entry of "colors" is a list with one colour for each theme, or the id of another entry to follow.
class ThemeCatalog {
public:
    ThemeCatalog();
    explicit ThemeCatalog(const Config& config);

    bool Enabled() const { return themesEnabled; }
    const std::vector<Theme>& Themes() const { return themes; }
    bool HasTheme(int index) const { return index >= 0 && index < std::ssize(themes); }
    int DefaultIndex() const;
    int ActiveIndex() const { return activeIndex; }
    /// An index that names no theme selects the default one.
    void SetActiveIndex(int index) { activeIndex = HasTheme(index) ? index : DefaultIndex(); }

    /// In the active theme; null for an unknown id.
    const Color* FindColor(std::string_view itemId) const;
    const Color* FindColor(std::string_view itemId, int themeIndex) const;
    const Sprite* FindSprite(std::string_view itemId) const;

private:
    void ReadColors(const Config& colors);
    void ReadSprites(const Config& sprites);
    int ThemeCount() const { return static_cast<int>(themes.size()); }

    bool themesEnabled;
    std::vector<Theme> themes;
    /// Positions in every theme's lists.
    StringMap<std::size_t> itemIds;
    StringMap<std::size_t> spriteIds;
    int activeIndex = 0;
};

}  // namespace Pellorin::Sudoku
