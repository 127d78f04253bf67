/*
 * Three components that paint parts of the scene from the active theme: a node's graphic, a node's
 * background image and the margin round the canvas. Each one starts on its first frame through
 * Follow, which applies the current theme once and then hands Apply to ThemeChanged. From then on
 * the controller drives them, and OnDestroy takes the subscription back.
 */
#include "bricks/theme/SetThemeColor.h"

#include <stdexcept>

#include "bricks/theme/ThemeController.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Pellorin::Bricks {

namespace {

/// Applies the current theme now, and every new one.
template <class T>
void Follow(T& element) {
    ThemeController& themes = ThemeController::Instance();
    // The controller may have loaded its collection and raised ThemeChanged before this element
    // listened, so the current theme is fetched here. With no theme yet, the element keeps its own
    // look until the first event.
    if (themes.CurrentTheme()) element.Apply(*themes.CurrentTheme());
    themes.ThemeChanged.Subscribe(element, &T::Apply);
}

}  // namespace

Color SetThemeColor::ColorOf(const ThemePreset& theme, ColorType type, int index) {
    switch (type) {
        case ColorType::Text: return theme.text;
        case ColorType::Background: return theme.backgroundColor;
        case ColorType::Field: return theme.fieldColor;
        // Only the label, sprite and button tables use the index, and Pick clamps it: with three
        // label colours, index 9 gives the third.
        case ColorType::Label: return Pick(theme.labelColors, index);
        case ColorType::Sprite: return Pick(theme.spriteColors, index);
        case ColorType::Empty: return theme.emptyColor;
        case ColorType::Button: return Pick(theme.buttonColors, index);
    }
    throw std::out_of_range("A theme colour type of " + std::to_string(static_cast<int>(type)));
}

void SetThemeColor::Apply(const ThemePreset& theme) {
    Graphic* graphic = GetNode().GetGraphic();
    if (!graphic) return;
    const Color color = ColorOf(theme, view.colorType, view.index);
    // With setAlpha off, only the theme's red, green and blue are taken over: a half faded graphic
    // stays half faded, even under an opaque theme colour.
    graphic->SetColor(view.setAlpha ? color : color.WithAlpha(graphic->GetColor().a));
}

void SetThemeColor::OnFirstFrame() {
    Follow(*this);
}

void SetThemeColor::OnDestroy() {
    ThemeController::Instance().ThemeChanged.Unsubscribe(*this);
}

void SetThemeBackground::Apply(const ThemePreset& theme) {
    if (auto* image = GetNode().Get<Image>()) {
        if (theme.backgroundSprite) {
            image->SetPicture({.sprite = theme.backgroundSprite, .fit = Picture::Fit::Cover});
        } else {
            // The empty shape takes the place of a picture that an earlier theme set, which would
            // otherwise stay on show under the new theme's colour.
            image->SetShape({});
        }
        image->SetColor(theme.backgroundColor);
    }
}

void SetThemeBackground::OnFirstFrame() {
    Follow(*this);
}

void SetThemeBackground::OnDestroy() {
    ThemeController::Instance().ThemeChanged.Unsubscribe(*this);
}

void SetCameraColor::Apply(const ThemePreset& theme) {
    Engine::Current().SetMarginColor(theme.backgroundColor);
}

void SetCameraColor::OnFirstFrame() {
    Follow(*this);
}

void SetCameraColor::OnDestroy() {
    ThemeController::Instance().ThemeChanged.Unsubscribe(*this);
}

}  // namespace Pellorin::Bricks
