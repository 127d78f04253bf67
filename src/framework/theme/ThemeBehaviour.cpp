/*
 * Paints a node's graphic from the run-wide ThemeCatalog at the first frame, on SetId and when the
 * ThemeManager reports a change. Each path ends in NotifyThemeChanged, which hands a colour or
 * sprite to the subclass's setter.
 */
#include "framework/theme/ThemeBehaviour.h"

#include "engine/ui/Image.h"
#include "framework/theme/ThemeManager.h"

namespace Pellorin::Sudoku {

void ThemeBehaviour::OnCreate() {
    if (HasGraphic()) return;
    Log::Error("[ThemeColorBehaviour] There is no Graphic component attached to {}", GetNode().Name());
}

// Without an enabled manager the graphic keeps its look until SetId, which paints from the catalog
// regardless.
void ThemeBehaviour::OnFirstFrame() {
    if (!ThemeManager::Exists()) return;
    ThemeManager& themes = *ThemeManager::Instance();
    if (!themes.Enabled()) return;
    themes.Register(*this);
    NotifyThemeChanged();
}

void ThemeBehaviour::SetId(std::string_view itemId) {
    id = itemId;
    following = true;
    NotifyThemeChanged();
}

void ThemeBehaviour::NotifyThemeChanged() {
    // The subclasses' setters use the graphic without a null check, so a node lacking one must
    // stop here.
    if (!following || !HasGraphic()) return;
    const auto& catalog = RunWide<ThemeCatalog>();
    if (themeType == ThemeType::Sprite) {
        if (const Sprite* sprite = catalog.FindSprite(id)) return SetSprite(*sprite);
    } else if (const Color* color = catalog.FindColor(id)) {
        return SetColor(*color);
    }
    Log::Error("[ThemeBehaviour] Could not find theme id \"{}\" for the object {}", id, GetNode().Name());
}

bool ThemeBehaviour::HasGraphic() const {
    return themeType == ThemeType::Sprite ? GetNode().Get<Image>() != nullptr : GetNode().GetGraphic() != nullptr;
}

}  // namespace Pellorin::Sudoku
