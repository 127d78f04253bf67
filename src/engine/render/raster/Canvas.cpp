/*
 * Blends fills, stencils and placed rasters into one frame through pixman. The public drawing
 * calls cut their area to the clip, and the private helpers rely on that and do not clip again.
 * Opaque fills are written straight into the target; whatever blends ends in `Composite`, which
 * turns frame coordinates into those of each layer. Gradients that blend, tinted rasters and
 * rasters with a fill that is no rectangle are first made in a band of a few rows, which is then
 * blended.
 */
#include "engine/render/raster/Canvas.h"

namespace render {
namespace {

constexpr int BAND_ROWS = 16;
/// A raster that is squeezed more than this is too thin to see, and would overflow pixman's fixed point.
constexpr float MOST_SQUEEZE = 64;

PixmanImage MakeSolid(Pixel pixel) {
    // Widens 8 bits to 16 so that full stays full: 255 * 257 = 65535.
    const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 255) * 257); };
    const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
    return PixmanImage(pixman_image_create_solid_fill(&color));
}

bool IsWholePixelShift(const Transform& placement) {
    return placement == Transform{.origin = ToVec2(Floor(placement.origin.x), Floor(placement.origin.y))};
}

/// Makes `image` be read through `toImage` with a bilinear filter. False when the map is too extreme.
bool ReadThrough(pixman_image_t* image, const Transform& toImage) {
    // Raster pixels per pixel of the frame, since the map runs from the frame to the image.
    const Vec2 squeeze = AxisScales(toImage);
    const pixman_f_transform exact{{{toImage.xAxis.x, toImage.yAxis.x, toImage.origin.x},
                                    {toImage.xAxis.y, toImage.yAxis.y, toImage.origin.y},
                                    {0, 0, 1}}};
    pixman_transform fixed;
    if (!(std::max(squeeze.x, squeeze.y) < MOST_SQUEEZE)) return false;
    if (!pixman_transform_from_pixman_f_transform(&fixed, &exact)) return false;
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return pixman_image_set_transform(image, &fixed);
}

void ReadDirectly(pixman_image_t* image) {
    pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_transform(image, nullptr);
}

// Scales two channels per multiplication, each with 8 spare bits above it. The weight runs from 0
// to 256, and 256 leaves the pixel unchanged; a share above 1 would spill into the next channel. A
// share of 0.5 turns 255 into 255 * 128 >> 8 = 127.
Pixel Scaled(Pixel pixel, float share) {
    constexpr Pixel ALTERNATE_BYTES = 0x00ff00ff;
    const auto weight = static_cast<Pixel>(share * 256);
    return ((pixel & ALTERNATE_BYTES) * weight >> 8 & ALTERNATE_BYTES) |
           ((pixel >> 8 & ALTERNATE_BYTES) * weight & ~ALTERNATE_BYTES);
}

void CutToFill(Raster& band, PixelRect rows, const FillMask& fill) {
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            // The band is read from its own corner, but the fill is asked about the pixel's place
            // in the frame.
            Pixel& pixel = band.PixelAt(x, y);
            if (pixel != 0) pixel = Scaled(pixel, fill.Coverage(rows.x + x, rows.y + y));
        }
    }
}

}  // namespace

// The image is laid over the target's pixels without a copy, so they must outlive the canvas.
// `Frame()` reads `target`, which therefore has to be declared before `clip`.
Canvas::Canvas(platform::PixelView target)
    : target(target),
      frame(pixman_image_create_bits(PIXMAN_a8r8g8b8, target.width, target.height, target.pixels,
                                     target.stride * sizeof(Pixel))),
      clip(Frame()) {}

PixelRect Canvas::Footprint(PixelRect rasterArea, const Transform& placement) {
    constexpr Vec2 FILTER_REACH{0.5f, 0.5f};
    // The bilinear filter reaches half a pixel past the raster. One that spans 0 to 10, shifted by
    // 0.25, touches -0.25 to 10.75 and so the pixels from -1 up to 11.
    if (!IsWholePixelShift(placement)) return Enclosing(placement.Apply(Grown(ToRect(rasterArea), FILTER_REACH)));
    rasterArea.x += Floor(placement.origin.x);
    rasterArea.y += Floor(placement.origin.y);
    return rasterArea;
}

void Canvas::Clear(Color color) {
    Overwrite(clip, ToPixel(color));
}

void Canvas::FillRect(PixelRect area, const Ink& ink) {
    area = area.Intersection(clip);
    if (area.IsEmpty()) return;
    if (!ink.IsOpaque()) {
        BlendInk(area, ink, {});
    } else if (ink.IsGradient()) {
        ink.WriteGradient(area, target.pixels + area.y * target.stride + area.x, target.stride);
    } else {
        Overwrite(area, ink.Solid());
    }
}

void Canvas::Stencil(PixelRect area, const Ink& ink, const Raster& mask, int maskX, int maskY) {
    if (!area.Overlaps(clip)) return;
    // The mask is placed by the uncut area, so clipping does not shift it. `maskX` and `maskY`
    // count in the mask's own plane: if that starts at 100, a `maskX` of 100 is column 0 of the
    // image.
    BlendInk(area.Intersection(clip), ink,
             {mask.Image(), area.x - maskX + mask.Area().x, area.y - maskY + mask.Area().y});
}

void Canvas::Draw(const Raster& raster, const Transform& placement, Color color, const FillMask* fill) {
    if (raster.Area().IsEmpty() || ToByte(color.a) == 0) return;
    const Rect source = ToRect(raster.Area());
    const bool resampled = !IsWholePixelShift(placement);
    const PixelRect footprint = Footprint(raster.Area(), placement);
    const PixelRect area = footprint.Intersection(fill ? clip.Intersection(fill->Window()) : clip);
    if (area.IsEmpty()) return;

    if (resampled) {
        const Transform fromFootprint{.origin = ToVec2(footprint.x, footprint.y)};
        // Read from right to left: from a pixel of the footprint to the frame, to the raster's
        // plane, to its image. Starting at the footprint rather than at the clipped area keeps the
        // sampling the same for every clip.
        const Transform toImage = Transform{.origin = -source.min} * placement.Inverse() * fromFootprint;
        if (!ReadThrough(raster.Image(), toImage)) return;
    }
    BlendRaster(area, {raster.Image(), footprint.x, footprint.y}, raster.IsMask(), color, fill);
    // The filter and transform stay on the raster's image, so a later `Stencil` or unscaled `Draw`
    // would read through them if they were left.
    if (resampled) ReadDirectly(raster.Image());
}

void Canvas::Overwrite(PixelRect area, Pixel pixel) {
    // Nothing here checks bounds, so the area must already lie within the frame. The stride is in
    // pixels here, while the constructor's is in bytes.
    pixman_fill(target.pixels, target.stride, 32, area.x, area.y, area.width, area.height, pixel);
}

void Canvas::BlendInk(PixelRect area, const Ink& ink, Layer mask) {
    if (ink.IsGradient()) {
        BlendBands(area, mask,
                   [&](Raster& band, PixelRect rows) { ink.WriteGradient(rows, &band.PixelAt(0, 0), rows.width); });
    } else if (ink.Solid() != 0) {
        Composite(PIXMAN_OP_OVER, area, Solid(ink.Solid()), mask, {frame.get()});
    }
}

void Canvas::BlendRaster(PixelRect area, Layer raster, bool isMask, Color color, const FillMask* fill) {
    const bool tinted = !isMask && color.WithAlpha(1) != Color::White();
    const bool cut = fill && !fill->IsRectangular();
    const Layer plain = Solid(ToPixel(color));
    // A mask lets the colour through; a coloured raster is its own source, and the colour's alpha
    // fades it. White at half alpha therefore needs no tint.
    const Layer source = isMask ? plain : raster;
    Layer mask = isMask ? raster : plain;
    if (!tinted && !cut) return Composite(PIXMAN_OP_OVER, area, source, mask, {frame.get()});

    // A mask with an alpha for each channel multiplies the source by a colour, but only when copying.
    const PixmanImage tint = MakeSolid(ToPixel(color));
    pixman_image_set_component_alpha(tint.get(), true);
    if (tinted) mask = {tint.get()};
    BlendBands(area, {}, [&](Raster& band, PixelRect rows) {
        Composite(PIXMAN_OP_SRC, rows, source, mask, {band.Image(), rows.x, rows.y});
        if (cut) CutToFill(band, rows, *fill);
    });
}

// The band is reused, so `write` must replace every pixel of `rows` or the rows before show
// through. An area 40 high is done as 16, 16 and 8 rows.
template <class Write>
void Canvas::BlendBands(PixelRect area, Layer mask, Write write) {
    Raster band(Raster::Format::Colored, {0, 0, area.width, std::min(area.height, BAND_ROWS)});
    for (int y = area.y; y < area.Bottom(); y += BAND_ROWS) {
        const PixelRect rows = area.Intersection({area.x, y, area.width, BAND_ROWS});
        write(band, rows);
        Composite(PIXMAN_OP_OVER, rows, {band.Image(), rows.x, rows.y}, mask, {frame.get()});
    }
}

void Canvas::Composite(pixman_op_t operation, PixelRect area, Layer source, Layer mask, Layer destination) {
    // Each layer is read at the area's place less its own start: area x 120 in a layer that starts
    // at 100 is column 20. A null mask image means no mask.
    pixman_image_composite32(operation, source.image, mask.image, destination.image, area.x - source.x,
                             area.y - source.y, area.x - mask.x, area.y - mask.y, area.x - destination.x,
                             area.y - destination.y, area.width, area.height);
}

Canvas::Layer Canvas::Solid(Pixel pixel) {
    // The first test matters for a first colour of 0, which equals the initial `solidPixel`. The
    // layer only borrows the image, so use it before asking for another colour.
    if (!solid || pixel != solidPixel) {
        solid = MakeSolid(pixel);
        solidPixel = pixel;
    }
    return {solid.get()};
}

}  // namespace render
