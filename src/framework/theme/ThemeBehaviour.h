#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/theme/IThemeBehaviour.h"

namespace Pellorin::Sudoku {

/// Keeps its node's graphic in step with one item of the active theme, from its first frame on.
class ThemeBehaviour : public Component, public IThemeBehaviour {
public:
    enum class ThemeType { Color, Sprite };

    const std::string& Id() const { return id; }
    /// Repaints at once, also after `StopFollowing`.
    void SetId(std::string_view itemId);
    /// Leaves the graphic to a colour or sprite that its owner sets, until the next `SetId`.
    void StopFollowing() { following = false; }
    void NotifyThemeChanged() override;

protected:
    ThemeBehaviour(std::string_view itemId, ThemeType themeType) : id(itemId), themeType(themeType) {}

    virtual void SetColor(Color color) = 0;
    virtual void SetSprite(const Sprite& /*sprite*/) {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    bool HasGraphic() const;

    std::string id;
    ThemeType themeType;
    bool following = true;
};

}  // namespace Pellorin::Sudoku
