#pragma once

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace Pellorin::Bricks {

struct ThemePreset;

enum class ColorType { Text = 0, Background = 1, Field = 2, Label = 3, Sprite = 4, Empty = 5, Button = 6 };

/// Colours its node's graphic from the active theme, now and at every change.
class SetThemeColor final : public Component {
public:
    struct View {
        ColorType colorType = ColorType::Text;
        int index = 0;
        /// Off: the graphic keeps its own alpha.
        bool setAlpha = true;
    };

    explicit SetThemeColor(View view) : view(view) {}

    /// The colour of a type; an unknown type throws std::out_of_range.
    static Color ColorOf(const ThemePreset& theme, ColorType type, int index);
    void Apply(const ThemePreset& theme);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    View view;
};

/// The active theme's background picture and colour, on its node's image.
class SetThemeBackground final : public Component {
public:
    void Apply(const ThemePreset& theme);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

/// The active theme's background colour, round the canvas of a wide window.
class SetCameraColor final : public Component {
public:
    void Apply(const ThemePreset& theme);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace Pellorin::Bricks
