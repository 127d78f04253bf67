/*
 * Computes a gradient pixel by pixel into a bitmap as large as the surface and hands it to the
 * node's image as a stretched sprite. A pixel's position becomes a share across and up, the
 * gradient type turns these into one ratio, and the node list turns the ratio into a colour. The
 * first frame paints once, and a type key repaints everything.
 */
#include "framework/helpers/BgGradientMult.h"

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace {

constexpr std::pair<platform::Key, GradientType> TYPE_KEYS[] = {
    {platform::Key::Digit1, GradientType::None},
    {platform::Key::Digit2, GradientType::Vertical},
    {platform::Key::Digit3, GradientType::Horizontal},
    {platform::Key::Digit4, GradientType::Diagonal},
};

// Packs alpha, red, green and blue from the high byte down, with the colours already multiplied by
// alpha. Passing 1 as the channel yields alpha itself: pure red at alpha 0.5 gives 0x80800000.
std::uint32_t PremultipliedPixel(Color color) {
    const auto byte = [&](float channel) {
        return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * Clamp01(color.a) * 255));
    };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// The callers pass a part below the whole, so the share stays under 1: the last of 100 columns
// gets 0.99. The default list's end node at 1, where the curve would return white, is therefore
// not reached.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void BgGradientMult::OnCreate() {
    bgImage = GetNode().Get<Image>();
}

void BgGradientMult::OnUpdate() {
    for (const auto& [key, type] : TYPE_KEYS) {
        if (!Engine::Current().KeyDown(key)) continue;
        view.gradientType = type;
        SetGradientColor();
    }
}

void BgGradientMult::SetGradientColor() {
    if (!bgImage) return;
    const platform::PixelView screen = Engine::Current().Surface();
    const auto bitmap = std::make_shared<Bitmap>(screen.width, screen.height);
    for (int y = 0; y < screen.height; ++y) {
        // Counts y from the bottom, while bitmap rows run from the top.
        const int row = screen.height - 1 - y;
        for (int x = 0; x < screen.width; ++x) {
            std::uint32_t& pixel = bitmap->At(x, row);
            // Every pixel of a row has the same colour here, so the curve is evaluated for the
            // first column only and copied across.
            if (view.gradientType == GradientType::Vertical && x > 0) {
                pixel = bitmap->At(0, row);
            } else if (view.gradientType == GradientType::Horizontal && y > 0) {
                // Copies from the row painted just before: with height 4, y = 1 is row 2 and reads
                // row 3.
                pixel = bitmap->At(x, row + 1);
            } else {
                pixel = PremultipliedPixel(ColorAt(Share(x, screen.width), Share(y, screen.height)));
            }
        }
    }
    Sprite sprite("GradientBg");
    sprite.bitmap = bitmap;
    bgImage->SetPicture({.sprite = std::move(sprite), .fit = Picture::Fit::Stretch});
}

Color BgGradientMult::ColorAt(float across, float up) const {
    switch (view.gradientType) {
        case GradientType::Vertical: return GetColorByCurve(up);
        case GradientType::Horizontal: return GetColorByCurve(across);
        case GradientType::Diagonal: return GetColorByCurve((across + up) / 2);
        case GradientType::None: break;
    }
    return view.gradientColorNodeList.empty() ? Color::Clear() : view.gradientColorNodeList.front().color;
}

Color BgGradientMult::GetColorByCurve(float ratio) const {
    const auto& nodes = view.gradientColorNodeList;
    for (std::size_t index = 1; index < nodes.size(); ++index) {
        const GradientColorNode& from = nodes[index - 1];
        const GradientColorNode& to = nodes[index];
        // Finds the first node beyond the ratio. Between nodes at 0.2 and 0.6, a ratio of 0.3
        // enters the curve as 0.25. A ratio below the first node is clamped to that node's end of
        // the curve.
        if (to.ratio <= ratio) continue;
        return Lerp(from.color, to.color, view.gradientCurve(Clamp01((ratio - from.ratio) / (to.ratio - from.ratio))));
    }
    return Color::White();
}
