#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/render/Sprite.h"
#include "platform/Pixels.h"

inline namespace engine {

/// How much of a shape or picture shows. The radial sweep starts at twelve o'clock and runs clockwise.
struct Fill {
    enum class Method { LeftToRight, BottomToTop, Radial };

    Method method = Method::LeftToRight;
    float amount = 1;
    bool operator==(const Fill&) const = default;
};

/// A corner radius that makes a pill or a disc, whatever the size.
inline constexpr float ROUND = 1e6f;

/// A rectangle in the item's colour. With square corners its edges snap to whole pixels and it is at least one
/// pixel thick, so that grid lines are crisp and neighbours meet without a seam.
struct Shape {
    float radius = 0;
    /// Above 0: only an outline of this width, inside the edge.
    float stroke = 0;
    /// Above 0: the outline, or a thin rectangle along its length, is dashed with dashes of about this length.
    float dash = 0;
    /// Above 0: the edge fades out over this distance to either side, as a shadow's does.
    float blur = 0;
    /// Runs from the item's colour to this one, along `gradientDirection`.
    std::optional<Color> gradientTo{};
    Vec2 gradientDirection{0, -1};
    Fill fill{};
    bool operator==(const Shape&) const = default;
};

/// A sprite, multiplied by the item's colour.
struct Picture {
    enum class Fit { Contain, Cover, Stretch };

    Sprite sprite;
    Fit fit = Fit::Contain;
    /// Where a contained or covering picture sits in the rectangle: (0.5, 0) keeps its foot on the lower edge.
    Vec2 align{0.5f, 0.5f};
    /// Rounds the corners of the rectangle that the picture is cut to.
    float radius = 0;
    /// With `Stretch`: borders, in the picture's own units, that keep their size while the middle stretches.
    Insets slice{};
    Fill fill{};
    bool operator==(const Picture&) const = default;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The font's em, in canvas units.
    float size = 36;
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Middle;
    /// Breaks lines between words. A word that is too long for a line makes the text shrink, and is split only then.
    bool wrap = false;
    /// Text that does not fit shrinks down to this share of `size`; what still does not fit ends in an ellipsis.
    float minScale = 0.7f;
    /// Empty for the game's own family.
    std::string family{};
    /// Figures of their own widths, set close together: for numbers of two figures packed side by side, where the
    /// gap between two numbers must be wider than the one inside each.
    bool tightFigures = false;
    bool operator==(const TextStyle&) const = default;
};

/// Text in the item's colour. <color=#rrggbb[aa]>, <b> and <size=N> tags are honoured; anything else is literal.
/// One line is centred by the height of its capitals, and fits any rectangle at least as high as its font size.
struct Label {
    std::string text;
    TextStyle style;
    bool operator==(const Label&) const = default;
};

/// Filled and stroked outlines in the item's own space, their colours multiplied by the item's.
struct Mesh {
    struct Path {
        /// Filled as one area by the non-zero rule, whichever way each winds, so triangles meet without seams.
        std::vector<std::vector<Vec2>> contours;
        Color color{};
        /// Above 0: a line of this width with round joins and ends, in place of the filling.
        float stroke = 0;
        bool closed = true;
        float dash = 0;
    };

    std::vector<Path> paths;
};

/// One entry of the display list.
struct DrawItem {
    using Content = std::variant<Shape, Picture, Label, std::shared_ptr<const Mesh>>;

    Content content;
    /// In the item's own space: canvas units, y upward.
    Rect rect;
    /// From that space to pixels, y downward.
    Transform toPixels;
    Color color;
    /// The alpha of the groups above the item. Unlike `color`, it fades gradients and coloured spans too.
    float opacity = 1;
    platform::PixelRect clip;
    bool operator==(const DrawItem&) const = default;
};

}  // namespace engine
