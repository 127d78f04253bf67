#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/theme/ThemeBehaviour.h"

namespace Pellorin::Sudoku {

/// Gives its node's image a sprite of the theme.
class ThemeSpriteBehaviour final : public ThemeBehaviour {
public:
    explicit ThemeSpriteBehaviour(std::string_view itemId) : ThemeBehaviour(itemId, ThemeType::Sprite) {}

private:
    void SetColor(Color) override {}
    void SetSprite(const Sprite& sprite) override { GetNode().Get<Image>()->SetSprite(sprite); }
};

}  // namespace Pellorin::Sudoku
