#pragma once

#include "engine/ui/Graphic.h"

inline namespace engine {

/// Rich text; see `Label` for its tags and `TextStyle` for wrapping and fitting.
class Text final : public Graphic {
public:
    explicit Text(std::string text = "", TextStyle style = {}, Color color = Color::Black());

    const Label& GetLabel() const { return std::get<Label>(Content()); }
    const std::string& GetText() const { return GetLabel().text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return GetLabel().style; }
    void SetStyle(TextStyle style);
    void SetFontSize(float size);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// Whether the text is cut off or leaves its rectangle.
    bool Overflows() const;
    /// Forgets the measured size, as a change of language requires.
    void Remeasure();

private:
    Label& EditLabel();
    Vec2 Measure(float maxWidth) const;

    mutable std::optional<Vec2> unwrappedSize;
    /// The last width that the text was wrapped to, and its height there.
    mutable std::optional<Vec2> wrappedSize;
};

}  // namespace engine
