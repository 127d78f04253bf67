#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/kit/Look.h"

namespace kit {

struct TextLook {
    float size = Font::BODY;
    bool bold = false;
    std::string_view tone = Tone::INK;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
};

/// A text that its behaviour fills.
Text& Value(Node& parent, std::string name, TextLook look = {});
/// The text of a key, which follows the language. Its node is named `<key in lower case>_text`.
Text& Words(Node& parent, std::string_view key, TextLook look = {});
/// Makes a text show, and follow, a key whose {0}, {1} and so on the arguments fill. Setting such a text by other
/// means would leave it in the old language when the language changes.
void SetKeyWith(Text& text, std::string_view key, std::vector<std::string> arguments);

template <class... Args>
void SetKey(Text& text, std::string_view key, const Args&... args) {
    SetKeyWith(text, key, {fmt::format("{}", args)...});
}

Text& Heading(Node& parent, std::string_view key, TextAlign align = TextAlign::Center);
/// Soft body text that wraps.
Text& Paragraph(Node& parent, std::string_view key, TextAlign align = TextAlign::Center);
Text& Caption(Node& parent, std::string_view key, TextAlign align = TextAlign::Center);

/// A key as a node's name: "NEW_GAME" gives "new_game".
std::string NameOfKey(std::string_view key);

}  // namespace kit
