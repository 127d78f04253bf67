/*
 * Colours graphics from theme items and keeps them in step with the theme. Painting sets the
 * colour at once, then leaves a behaviour on the graphic's node that follows the item.
 */
#include "framework/kit/Look.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/theme/ThemeColor.h"
#include "framework/theme/ThemeGraphicBehaviour.h"

namespace kit {

namespace {

using Pellorin::Sudoku::ThemeGraphicBehaviour;

// Changes a copy, so the rest of the shape, such as its radius, is kept. The image must already
// have a shape.
void SetGradientEnd(Image& image, Color color) {
    Shape shape = *image.GetShape();
    shape.gradientTo = color;
    image.SetShape(shape);
}

class ThemeGradientBehaviour final : public Pellorin::Sudoku::ThemeBehaviour {
public:
    explicit ThemeGradientBehaviour(std::string_view itemId) : ThemeBehaviour(itemId, ThemeType::Color) {}

private:
    void SetColor(Color color) override { SetGradientEnd(*GetNode().Get<Image>(), color); }
};

// Reuses the node's behaviour when there is one, so that repainting does not leave two of them
// setting different colours.
template <class Behaviour>
void Follow(Node& node, std::string_view tone) {
    if (auto* themed = node.Get<Behaviour>()) return themed->SetId(tone);
    node.Add<Behaviour>(tone);
}

}  // namespace

void Paint(Graphic& graphic, std::string_view tone) {
    // Leaves both the colour and any tone already followed untouched.
    if (tone == Tone::NONE) return;
    graphic.SetColor(ThemeColor(tone));
    Follow<ThemeGraphicBehaviour>(graphic.GetNode(), tone);
}

void PaintFixed(Graphic& graphic, Color color) {
    if (auto* themed = graphic.GetNode().Get<ThemeGraphicBehaviour>()) themed->StopFollowing();
    graphic.SetColor(color);
}

void PaintGradient(Image& image, std::string_view fromTone, std::string_view toTone) {
    Paint(image, fromTone);
    SetGradientEnd(image, ThemeColor(toTone));
    // The gradient's end has a behaviour type of its own, so it can share the node with the one
    // that `Paint` adds for the start.
    Follow<ThemeGradientBehaviour>(image.GetNode(), toTone);
}

}  // namespace kit
