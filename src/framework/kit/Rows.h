#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/kit/Look.h"

// Lines that screens and lists are made of.
namespace kit {

struct HeaderParts {
    /// `TOP_BAR_HEIGHT` high, along the parent's upper edge or at its place in a column.
    Node* bar;
    Text* title;
    /// A row at the right end, for icon buttons.
    Node* actions;
};

/// A screen's title, with a back arrow when there is something for it to do.
HeaderParts Header(Node& parent, std::string_view titleKey, Action back = {}, std::string backName = "back");

/// An icon, a title and an optional explanation. Add what belongs at its end: a switch, a value, an arrow.
Node& ListRow(Node& parent, std::string name, std::string_view icon, std::string_view key,
              std::string_view explanationKey = {});
/// A list row that leads somewhere.
engine::Button& LinkRow(Node& parent, std::string_view icon, std::string_view key, Action action = {});
/// A list row with a figure at its end. Returns the figure, which is named `<key in lower case>_value`.
Text& FigureRow(Node& parent, std::string_view icon, std::string_view key);
/// A figure under its caption, taking an equal share of a row. Named likewise.
Text& Figure(Node& parent, std::string_view key, float size = Font::HEADING);

/// What an empty list shows: a picture, and what will fill the list.
Node& EmptyState(Node& parent, std::string_view key, std::string_view picture = "illustrations/empty_shelf",
                 Vec2 size = {400, 300});

}  // namespace kit
