#pragma once

#include "framework/WeakList.h"
#include "framework/save/SaveableManager.h"
#include "framework/theme/IThemeBehaviour.h"
#include "framework/theme/ThemeCatalog.h"

namespace Pellorin::Sudoku {

/// Keeps the player's choice of theme, and tells the views when it changes.
class ThemeManager final : public SaveableManager<ThemeManager> {
public:
    using Theme = Sudoku::Theme;

    const std::vector<Theme>& Themes() const { return catalog.Themes(); }
    const Theme& ActiveTheme() const { return Themes()[ActiveThemeIndex()]; }
    /// Whether `ThemeBehaviour` components take part.
    bool Enabled() const { return catalog.Enabled(); }
    int ActiveThemeIndex() const { return catalog.ActiveIndex(); }
    /// Notifies nobody.
    void SetActiveThemeIndex(int index);
    void SetActiveTheme(int index);
    void SetActiveTheme(const Theme& theme);

    /// For an unknown id: false, and white or no sprite.
    bool GetItemColor(std::string_view itemId, Color& color) const;
    bool GetItemSprite(std::string_view itemId, Sprite& sprite) const;

    /// For a component that implements `IThemeBehaviour`. It is told for as long as it lives.
    template <class T>
    void Register(T& view) {
        themeBehaviours.Add(view);
    }

    std::string SaveId() const override { return "theme_manager"; }
    Json Save() override;

    /// Raised after the views were told.
    Event<> OnThemeChanged;

private:
    void OnCreate() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    ThemeCatalog& catalog = RunWide<ThemeCatalog>();
    WeakList<IThemeBehaviour> themeBehaviours;
};

}  // namespace Pellorin::Sudoku
