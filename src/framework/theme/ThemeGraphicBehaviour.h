#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "framework/theme/ThemeBehaviour.h"

namespace Pellorin::Sudoku {

/// Gives its node's graphic a colour of the theme.
class ThemeGraphicBehaviour final : public ThemeBehaviour {
public:
    explicit ThemeGraphicBehaviour(std::string_view itemId) : ThemeBehaviour(itemId, ThemeType::Color) {}

private:
    void SetColor(Color color) override { GetNode().GetGraphic()->SetColor(color); }
};

}  // namespace Pellorin::Sudoku
