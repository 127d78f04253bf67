#pragma once

#include <string>
#include <string_view>

#include "bricks/theme/SetThemeColor.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The pieces that the bricks game's screen is built from. Surfaces and texts take their colours from the bricks
/// theme; cards are white in every theme, with the ink below.
namespace Pellorin::Bricks::look {

inline constexpr Color CARD_INK = Color::Hex(0x1f2d4d);
inline constexpr Color CARD_SOFT_INK = Color::Hex(0x66748f);
inline constexpr Color BACKDROP = {0.06f, 0.09f, 0.18f, 0.55f};

/// A shape coloured by the theme.
Image& ThemedShape(Node& parent, std::string name, ColorType type, Shape shape = {}, int index = 0);
/// A text coloured by the theme's text colour, or left for its caller to colour.
Text& ThemedText(Node& parent, std::string name, float size, bool bold = false, bool themed = true);
/// A line icon coloured by the theme.
Image& ThemedIcon(Node& parent, std::string_view icon, float size, ColorType type = ColorType::Text, int index = 0);
/// Makes any node a button that answers a press and clicks through the game's own mixer, which its sound switch
/// silences.
engine::Button& Tappable(Node& node, Action action = {});
/// The same manners for a button or toggle that is already there.
void AddTapFeedback(engine::Button& button);
/// A round icon button of the top and bottom bars.
engine::Button& RoundButton(Node& parent, std::string name, std::string_view icon, Action action = {});
/// A pill in the theme's first button colour, with a white caption and an optional icon; a quiet one is outlined in
/// that colour instead, for the actions beside the main one.
engine::Button& Pill(Node& parent, std::string name, std::string_view key, std::string_view icon = {},
                     Action action = {}, bool quiet = false);
/// A white card with a soft shadow, laid out as a column.
Node& Card(Node& parent, std::string name, float width);
/// A dimmed cover that takes every touch.
Image& Backdrop(Node& parent);
/// A localised text on a card.
Text& CardWords(Node& parent, std::string_view key, float size, bool bold = false, Color color = CARD_INK);

}  // namespace Pellorin::Bricks::look
