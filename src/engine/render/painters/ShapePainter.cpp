#include "engine/render/painters/ShapePainter.h"

#include "engine/render/painters/RoundedBox.h"

namespace render {
namespace {

constexpr std::size_t CACHE_BUDGET = 2 * MEGABYTE;
/// The length of straight edge that a mask holds between its corners. It is repeated along the real edge.
constexpr int EDGE_TILE = 48;
constexpr int LARGEST_MASK_SIDE = 1100;
constexpr float SHORTEST_DASH_PIXELS = 1;
/// In canvas units.
constexpr float THICKEST_LINE = 6;

bool HasSquareCorners(const Shape& shape) {
    return shape.radius <= 0 && shape.blur <= 0;
}

/// Whether the shape can be snapped to whole pixels: it is not turned, and its curves are not squashed.
bool Snaps(const DrawItem& item, const Shape& shape) {
    if (!IsAxisAligned(item.toPixels)) return false;
    if (HasSquareCorners(shape) && shape.stroke <= 0) return true;
    return NearlyEqual(std::abs(item.toPixels.xAxis.x), std::abs(item.toPixels.yAxis.y));
}

/// Lines of one thickness come out equally thick wherever they lie, which snapping each edge by itself would not give.
PixelRect SnappedLine(Rect exact) {
    const PixelRect line = Snap(exact);
    const int thickness = std::max(1, Snap(std::min(exact.size.x, exact.size.y)));
    const Vec2 corner = exact.Center() - ToVec2(thickness, thickness) / 2;
    if (exact.size.x < exact.size.y) return {Snap(corner.x), line.y, thickness, line.height};
    return {line.x, Snap(corner.y), line.width, thickness};
}

PixelRect SnappedBox(const DrawItem& item, const Shape& shape) {
    const Rect exact = item.toPixels.Apply(item.rect);
    const bool isThin = (item.rect.size.x <= THICKEST_LINE) != (item.rect.size.y <= THICKEST_LINE);
    if (isThin && HasSquareCorners(shape)) return SnappedLine(exact);
    const bool isDisc = shape.radius * 2 >= item.rect.size.x && NearlyEqual(exact.size.x, exact.size.y);
    if (!isDisc) return Snap(exact);
    // Snapping each edge by itself could make a disc a pixel wider than it is high.
    const int side = std::max(1, Snap(exact.size.x));
    const Vec2 corner = exact.Center() - ToVec2(side, side) / 2;
    return {Snap(corner.x), Snap(corner.y), side, side};
}

/// The shape's measures in pixels, rounded so that outlines are crisp and a zoom needs few masks.
Shape InPixels(const DrawItem& item, const Shape& shape, PixelRect box) {
    const float scale = std::abs(item.toPixels.xAxis.x);
    const auto toHalves = [scale](float length) { return std::round(std::max(length, 0.f) * scale * 2) / 2; };
    Shape scaled{.radius = toHalves(shape.radius), .blur = toHalves(shape.blur)};
    scaled.radius = RoundedBox::RadiusOf(scaled, ToRect(box).size);
    if (shape.stroke > 0) scaled.stroke = static_cast<float>(std::max(1, Snap(shape.stroke * scale)));
    if (shape.dash > 0) scaled.dash = std::max(SHORTEST_DASH_PIXELS, shape.dash * scale);
    return scaled;
}

Raster MakeMask(const Shape& shape, int width, int height) {
    const int margin = Ceil(shape.blur);
    const RoundedBox box(shape, ToVec2(width - 2 * margin, height - 2 * margin), {1, 1});
    Raster mask(Raster::Format::Mask, {0, 0, width, height});
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
        for (int left = 0, right = width - 1; left <= right; ++left, --right) {
            const std::uint8_t coverage = ToByte(box.Coverage(PixelCenter(left, top) - ToVec2(width, height) / 2));
            mask.CoverageAt(left, top) = mask.CoverageAt(right, top) = coverage;
            mask.CoverageAt(left, bottom) = mask.CoverageAt(right, bottom) = coverage;
        }
    }
    return mask;
}

/// Splits `length` pixels into runs of a mask that is `maskLength` long: a corner, the edge tile repeated, a corner.
/// `visit` gets each run's start, its length, its start in the mask, and whether it lies between the corners.
template <class Visit>
void ForEachRun(int length, int maskLength, int corner, Visit visit) {
    if (length == maskLength) return visit(0, length, 0, false);
    const int farCorner = length - corner;
    visit(0, corner, 0, false);
    for (int start = corner; start < farCorner; start += EDGE_TILE) {
        visit(start, std::min(EDGE_TILE, farCorner - start), corner, true);
    }
    visit(farCorner, corner, maskLength - corner, false);
}

void PaintDashedLine(Canvas& canvas, PixelRect line, float dashLength, const Ink& ink) {
    const bool across = line.width >= line.height;
    const Dashes dashes(static_cast<float>(std::max(line.width, line.height)), dashLength);
    for (int index = 0; index < dashes.count; ++index) {
        const int start = Snap(index * dashes.period);
        const int length = Snap(index * dashes.period + dashes.length) - start;
        canvas.FillRect(across ? PixelRect{line.x + start, line.y, length, line.height}
                               : PixelRect{line.x, line.y + start, line.width, length},
                        ink);
    }
}

/// How far the curve of a corner, with its blur, reaches along each side.
int CornerLength(const Shape& shape) {
    return Ceil(shape.blur) + Ceil(std::max(shape.radius, shape.stroke + shape.blur));
}

/// Whether a snapped shape is painted from the pieces of a mask, rather than filled or worked out per pixel.
bool IsSliced(const Shape& shape, const FillMask& fill) {
    const bool isPlain = HasSquareCorners(shape) && shape.stroke <= 0;
    return !isPlain && shape.dash <= 0 && fill.IsRectangular();
}

/// `toOffset` maps a point of the frame to its offset from the box's centre.
void PaintPerPixel(Canvas& canvas, const RoundedBox& box, const Transform& toOffset, const FillMask& fill,
                   const Ink& ink) {
    const PixelRect area = canvas.Clip();
    Raster mask(Raster::Format::Mask, area);
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            const float coverage = box.Coverage(toOffset.Apply(PixelCenter(x, y)));
            if (coverage > 0) mask.CoverageAt(x, y) = ToByte(coverage * fill.Coverage(x, y));
        }
    }
    canvas.Stencil(area, ink, mask, area.x, area.y);
}

}  // namespace

ShapePainter::ShapePainter() : masks(CACHE_BUDGET) {}

PixelRect ShapePainter::Bounds(const DrawItem& item, const Shape& shape) {
    if (item.rect.size.x <= 0 || item.rect.size.y <= 0) return {};
    const float blur = std::max(shape.blur, 0.f);
    if (!Snaps(item, shape)) return Grown(Enclosing(item.toPixels.Apply(Grown(item.rect, {blur, blur}))), 1);
    return Grown(SnappedBox(item, shape), Ceil(blur * std::abs(item.toPixels.xAxis.x)));
}

bool ShapePainter::Hides(const DrawItem& item, const Shape& shape, PixelRect area) {
    const bool isSolid = shape.stroke <= 0 && shape.dash <= 0 && shape.blur <= 0 && shape.fill.amount >= 1;
    const float alpha = std::min(item.color.a, shape.gradientTo.value_or(item.color).a) * item.opacity;
    if (!isSolid || alpha < 1 || !Snaps(item, shape)) return false;
    const PixelRect box = SnappedBox(item, shape);
    if (!Contains(box, area)) return false;
    const int radius = Ceil(InPixels(item, shape, box).radius);
    return Contains({box.x + radius, box.y, box.width - 2 * radius, box.height}, area) ||
           Contains({box.x, box.y + radius, box.width, box.height - 2 * radius}, area);
}

void ShapePainter::Prepare(const DrawItem& item, const Shape& shape) {
    if (!Snaps(item, shape) || !IsSliced(shape, FillMask(item, shape.fill))) return;
    const PixelRect box = SnappedBox(item, shape);
    const Shape scaled = InPixels(item, shape, box);
    SliceMask(Grown(box, Ceil(scaled.blur)), scaled);
}

void ShapePainter::Paint(Canvas& canvas, const DrawItem& item, const Shape& shape) {
    const FillMask fill(item, shape.fill);
    canvas.SetClip(canvas.Clip().Intersection(fill.Window()));
    const Ink ink(item, shape);
    if (canvas.Clip().IsEmpty() || (!ink.IsGradient() && ink.Solid() == 0)) return;
    if (!Snaps(item, shape)) {
        const Transform toOffset = Transform{.origin = -item.rect.Center()} * item.toPixels.Inverse();
        return PaintPerPixel(canvas, {shape, item.rect.size, AxisScales(item.toPixels)}, toOffset, fill, ink);
    }

    const PixelRect box = SnappedBox(item, shape);
    const bool isPlain = HasSquareCorners(shape) && shape.stroke <= 0 && fill.IsRectangular();
    if (isPlain && shape.dash <= 0) return canvas.FillRect(box, ink);
    const Shape scaled = InPixels(item, shape, box);
    if (isPlain) return PaintDashedLine(canvas, box, scaled.dash, ink);
    if (IsSliced(shape, fill) && PaintFromSlices(canvas, box, scaled, ink)) return;
    PaintPerPixel(canvas, {scaled, ToRect(box).size, {1, 1}}, {.origin = -ToRect(box).Center()}, fill, ink);
}

bool ShapePainter::PaintFromSlices(Canvas& canvas, PixelRect box, const Shape& shape, const Ink& ink) {
    const PixelRect outer = Grown(box, Ceil(shape.blur));
    const Raster* sliced = SliceMask(outer, shape);
    if (!sliced) return false;
    const Raster& mask = *sliced;
    const int corner = CornerLength(shape);
    const int width = mask.Area().width;
    const int height = mask.Area().height;
    ForEachRun(outer.height, height, corner, [&](int y, int rows, int maskY, bool middleRows) {
        if (!canvas.Clip().Overlaps({outer.x, outer.y + y, outer.width, rows})) return;
        ForEachRun(outer.width, width, corner, [&](int x, int columns, int maskX, bool middleColumns) {
            if (middleRows && middleColumns) return;
            canvas.Stencil({outer.x + x, outer.y + y, columns, rows}, ink, mask, maskX, maskY);
        });
    });
    const bool hasMiddle = width < outer.width && height < outer.height;
    if (hasMiddle && shape.stroke <= 0) canvas.FillRect(Grown(outer, -corner), ink);
    return true;
}

const Raster* ShapePainter::SliceMask(PixelRect outer, const Shape& shape) {
    const int corner = CornerLength(shape);
    const int width = std::min(outer.width, 2 * corner + EDGE_TILE);
    const int height = std::min(outer.height, 2 * corner + EDGE_TILE);
    if (std::max(width, height) > LARGEST_MASK_SIDE) return nullptr;
    key.Restart().Add(width, height, shape.radius, shape.stroke, shape.blur);
    return &masks.Get(key, [&] { return MakeMask(shape, width, height); });
}

}  // namespace render
