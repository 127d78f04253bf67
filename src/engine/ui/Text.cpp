/*
 * Edits a label and has the renderer measure it, keeping the results for the layout to ask for
 * repeatedly. Changes go through `EditLabel`, which drops the kept sizes and invalidates the
 * node's layout; the setters skip it when the value stays the same.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

inline namespace engine {

namespace {

constexpr float UNLIMITED_WIDTH = 100000;

}  // namespace

Text::Text(std::string text, TextStyle style, Color color) : Graphic(Label{std::move(text), std::move(style)}, color) {}

void Text::SetText(std::string_view text) {
    if (GetText() != text) EditLabel().text = text;
}

void Text::SetStyle(TextStyle style) {
    if (Style() != style) EditLabel().style = std::move(style);
}

void Text::SetFontSize(float size) {
    if (Style().size != size) EditLabel().style.size = size;
}

void Text::Remeasure() {
    EditLabel();
}

Label& Text::EditLabel() {
    unwrappedSize = wrappedSize = std::nullopt;
    GetNode().InvalidateLayout();
    return std::get<Label>(EditContent());
}

Vec2 Text::Measure(float maxWidth) const {
    return Engine::Current().GetRenderer().Measure(GetLabel(), maxWidth);
}

float Text::PreferredWidth() const {
    if (!unwrappedSize) unwrappedSize = Measure(UNLIMITED_WIDTH);
    return unwrappedSize->x;
}

float Text::PreferredHeight(float width) const {
    // `PreferredWidth` must run first, as it fills `unwrappedSize`. Text that fits or does not
    // wrap needs no second measuring.
    if (PreferredWidth() <= width || !Style().wrap) return unwrappedSize->y;
    // Stores the width asked for, not the measured one, so that the same question finds it again.
    if (!wrappedSize || wrappedSize->x != width) wrappedSize = Vec2{width, Measure(width).y};
    return wrappedSize->y;
}

bool Text::Overflows() const {
    return Engine::Current().GetRenderer().Overflows(GetLabel(), GetNode().Size());
}

}  // namespace engine
