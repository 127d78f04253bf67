#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayout.h"
#include "framework/kit/Look.h"

// Containers, surfaces and pictures.
namespace kit {

Node& Row(Node& parent, LinearOptions options = {.gap = GAP}, std::string name = "row");
Node& Column(Node& parent, LinearOptions options = {.gap = GAP}, std::string name = "column");
Node& Grid(Node& parent, GridOptions options, std::string name = "grid");
/// Takes a share of the room that a row or column has left.
Node& Spring(Node& parent, float share = 1);
/// A fixed length of nothing in a row or column.
Node& Space(Node& parent, float length);
/// A column that scrolls inside a viewport, which fills the parent or takes the room left in a row or column.
/// The viewport, with the `ScrollView`, is the column's parent.
Node& ScrollColumn(Node& parent, LinearOptions options = {.gap = GAP}, std::string name = "list");

/// A shape that fills the parent or its place in a layout. It may hold children and a layout of its own.
Image& Panel(Node& parent, std::string name, std::string_view tone, Shape shape = {});
/// The same as a layer behind whatever is added to the parent later, outside the parent's layout.
Image& Layer(Node& parent, std::string name, std::string_view tone, Shape shape = {});
/// The soft shadow of a card, as a layer.
Image& Shadow(Node& parent, float radius = CARD_RADIUS);
/// A raised card; its face is the child "face". Add a layout or children of its own to what it returns.
Node& Card(Node& parent, std::string name, float radius = CARD_RADIUS);
/// A card in the theme's feature gradient, for `Tone::ON_HERO` text.
Node& HeroCard(Node& parent, std::string name, float radius = CARD_RADIUS);
/// A hairline across a column.
Image& Divider(Node& parent);

/// Sets a fixed size that holds in a layout and, centred in the parent, outside one.
Node& FixSize(Node& node, Vec2 size);
/// A line icon of assets/art/icons.
Image& Icon(Node& parent, std::string_view icon, float size = 56, std::string_view tone = Tone::INK);
/// An icon on a disc. Returns the icon; the disc is its parent.
Image& IconDisc(Node& parent, std::string_view icon, float size = 96, std::string_view tone = Tone::ACCENT_INK,
                std::string_view discTone = Tone::ACCENT_WASH);
/// A picture in its own colours, whole, within the size.
Image& Art(Node& parent, Sprite sprite, Vec2 size, std::string name = "art");

}  // namespace kit
