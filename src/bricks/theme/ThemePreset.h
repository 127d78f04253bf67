#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bricks/state/Price.h"
#include "engine/Color.h"
#include "engine/render/Sprite.h"

namespace Pellorin::Bricks {

enum class LabelType { Text = 0, Sprite = 1 };

/// Pictures by colour index, for bricks that show a picture in place of their number.
struct SpritesCollection {
    std::vector<Sprite> sprites;
};

/// How bricks show their number.
struct Label {
    LabelType labelType = LabelType::Text;
    std::shared_ptr<const SpritesCollection> collection;
};

/// One colour theme of a game. Its name is its id and the item name of its unlock.
struct ThemePreset {
    std::string name;
    Price price;
    Label label;
    /// By colour index: the number, the brick.
    std::vector<Color> labelColors;
    std::vector<Color> spriteColors;
    /// Other themed elements; the theme's preview shows them as its sample bricks.
    std::vector<Color> buttonColors;
    Color emptyColor;
    Color fieldColor;
    Color text;
    Color backgroundColor;
    Sprite backgroundSprite;
};

/// A table entry by index, kept within the table: below 0 the first, beyond the end the last. White for none.
Color Pick(const std::vector<Color>& table, int index);
template <class T>
const T& Clamped(const std::vector<T>& table, int index) {
    return table.at(std::clamp<std::size_t>(index < 0 ? 0 : index, 0, table.size() - 1));
}

struct ThemesCollection {
    std::vector<std::shared_ptr<const ThemePreset>> themes;
};

/// The collection of a game id, from config/bricks/themes_<id>.json, read once a run. A collection that is missing or
/// wrong stops the game with an error that names it.
const ThemesCollection& LoadThemesCollection(const std::string& gameId);

}  // namespace Pellorin::Bricks
