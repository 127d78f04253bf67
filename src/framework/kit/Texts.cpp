/*
 * Builds the kit's text nodes in layers. `Value` creates a styled node with no words in it,
 * `Words` ties such a node to a localization key through `SetKeyWith`, and `Heading`, `Paragraph`
 * and `Caption` are `Words` with preset looks.
 */
#include "framework/kit/Texts.h"

#include <algorithm>

#include "framework/Utilities.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/ThaiTextFontModify.h"

namespace kit {

// Size, weight, alignment and wrapping go in with the style; the tone is no part of it, so `Paint`
// applies it once the component exists.
Text& Value(Node& parent, std::string name, TextLook look) {
    const TextStyle style{.size = look.size, .bold = look.bold, .align = look.align, .wrap = look.wrap};
    Text& text = parent.AddChild(std::move(name)).Add<Text>("", style);
    text.GetNode().Add<ThaiTextFontModify>();
    Paint(text, look.tone);
    return text;
}

Text& Words(Node& parent, std::string_view key, TextLook look) {
    Text& text = Value(parent, NameOfKey(key) + "_text", look);
    SetKey(text, key);
    return text;
}

void SetKeyWith(Text& text, std::string_view key, std::vector<std::string> arguments) {
    // A text keeps one `LocalizationText`. A later call gives the existing one its new key and
    // arguments, so the node does not collect a second.
    if (auto* localized = text.GetNode().Get<LocalizationText>()) return localized->SetKey(key, std::move(arguments));
    text.GetNode().Add<LocalizationText>(key, std::move(arguments));
}

Text& Heading(Node& parent, std::string_view key, TextAlign align) {
    return Words(parent, key, {.size = Font::HEADING, .bold = true, .align = align, .wrap = true});
}

Text& Paragraph(Node& parent, std::string_view key, TextAlign align) {
    return Words(parent, key, {.tone = Tone::SOFT_INK, .align = align, .wrap = true});
}

Text& Caption(Node& parent, std::string_view key, TextAlign align) {
    return Words(parent, key, {.size = Font::CAPTION, .tone = Tone::SOFT_INK, .align = align, .wrap = true});
}

std::string NameOfKey(std::string_view key) {
    std::string name(key);
    std::ranges::transform(name, name.begin(), Pellorin::Utilities::CharToLower);
    return name;
}

}  // namespace kit
