#pragma once

#include <string_view>

#include "engine/Color.h"
#include "engine/Fwd.h"

/// The app's own buttons, cards, dialogs and badges, each defined once. Every function builds under the parent that it
/// is given, and what it builds suits both a row or column and a place of its own.
namespace kit {

inline constexpr float MARGIN = 48;
inline constexpr float GAP = 24;
inline constexpr float CARD_RADIUS = 40;
/// The least side of anything that is tapped.
inline constexpr float TOUCH_SIZE = 110;
inline constexpr float BUTTON_HEIGHT = 132;
inline constexpr float TOP_BAR_HEIGHT = 200;
inline constexpr float BOTTOM_BAR_HEIGHT = 190;

namespace Font {
inline constexpr float CAPTION = 30;
inline constexpr float BODY = 36;
inline constexpr float SUBHEADING = 42;
inline constexpr float HEADING = 48;
inline constexpr float DIALOG_TITLE = 58;
inline constexpr float TITLE = 72;
}  // namespace Font

/// The theme items that every screen shares. Those that end in `_INK` are for text on cards, insets and the background;
/// those that begin with `ON_` are for text on the tone that they name.
namespace Tone {
inline constexpr std::string_view BACKGROUND = "background";
inline constexpr std::string_view CARD = "card";
/// A quiet area within a card.
inline constexpr std::string_view INSET = "inset";
inline constexpr std::string_view LINE = "line";
/// The empty part of a meter or switch.
inline constexpr std::string_view TRACK = "track";
inline constexpr std::string_view INK = "ink";
inline constexpr std::string_view SOFT_INK = "soft_ink";
inline constexpr std::string_view ACCENT = "accent";
inline constexpr std::string_view ACCENT_INK = "accent_ink";
inline constexpr std::string_view ACCENT_WASH = "accent_wash";
inline constexpr std::string_view ON_ACCENT = "on_accent";
/// The two ends of the gradient on banners and feature cards.
inline constexpr std::string_view HERO_LIGHT = "hero_light";
inline constexpr std::string_view HERO_DEEP = "hero_deep";
inline constexpr std::string_view ON_HERO = "on_hero";
inline constexpr std::string_view COLLECT = "collect";
inline constexpr std::string_view COLLECT_INK = "collect_ink";
inline constexpr std::string_view COLLECT_WASH = "collect_wash";
inline constexpr std::string_view ON_COLLECT = "on_collect";
inline constexpr std::string_view ALERT = "alert";
inline constexpr std::string_view ALERT_INK = "alert_ink";
inline constexpr std::string_view SUCCESS = "success";
inline constexpr std::string_view SUCCESS_INK = "success_ink";
/// Dark in every theme: the tab bar, toasts, banners.
inline constexpr std::string_view NAVY = "navy";
inline constexpr std::string_view ON_NAVY = "on_navy";
inline constexpr std::string_view SHADOW = "shadow";
inline constexpr std::string_view BACKDROP = "backdrop";
/// For a graphic whose colour its behaviour sets, or a picture that keeps its own.
inline constexpr std::string_view NONE = "";
}  // namespace Tone

/// Gives the graphic a theme item's colour, now and at every change of theme. It may be called again with another.
void Paint(Graphic& graphic, std::string_view tone);
/// A colour that no theme has: the graphic keeps it at every change of theme, until a tone is painted again.
void PaintFixed(Graphic& graphic, Color color);
/// Likewise for both ends of a shape's gradient.
void PaintGradient(Image& image, std::string_view fromTone, std::string_view toTone);

}  // namespace kit
