/*
 * Paints a mesh by rasterising a mask of coverage for each of its paths and drawing those masks in
 * the path's colour. `Prepare` and `Paint` both go through `MasksFor`, so masks made ahead are
 * found again as long as the mesh, its transform and its clip are the same. Colour and opacity are
 * applied while painting and are not in the key, so fading or tinting a mesh needs no new masks.
 */
#include "engine/render/painters/MeshPainter.h"

#include <array>

namespace render {
namespace {

constexpr std::size_t CACHE_BUDGET = 3 * MEGABYTE;
/// The gap between dashes, for a dash of length 1.
constexpr double DASH_GAP = 2.0 / 3;

using Contour = std::vector<Vec2>;

PixelRect PathBounds(const Mesh::Path& path, const Transform& toPixels) {
    // Starts inside out, so that the first point sets both corners. A path without points stays
    // that way and is given empty bounds.
    Vec2 least{INFINITY, INFINITY};
    Vec2 most = -least;
    for (const Contour& contour : path.contours) {
        for (const Vec2 point : contour) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
    if (least.x > most.x || least.y > most.y) return {};
    // Half of a stroke lies outside its line. Points from (0, 0) to (10, 4) with a stroke of 2
    // reach from (-1, -1) to (11, 5). This is added before the transform, since the stroke is in
    // the mesh's units.
    const float reach = std::max(path.stroke, 0.f) / 2;
    return Grown(Enclosing(toPixels.Apply(Grown({least, most - least}, {reach, reach}))), 1);
}

// Adds up the signed areas of the triangles that fan out from the first point. For (0, 0), (1, 0),
// (1, 1) the sum is 1, so the answer is false, and the reverse order gives -1. Fewer than three
// points give 0, also false.
bool IsClockwise(const Contour& contour) {
    float doubleArea = 0;
    for (std::size_t index = 2; index < contour.size(); ++index) {
        const Vec2 from = contour[index - 1] - contour[0];
        const Vec2 to = contour[index] - contour[0];
        doubleArea += from.x * to.y - from.y * to.x;
    }
    return doubleArea < 0;
}

void Trace(cairo_t* context, const Contour& contour, bool backward) {
    // Without this the first `cairo_line_to` would join the contour to the end of the one before.
    cairo_new_sub_path(context);
    for (std::size_t index = 0; index < contour.size(); ++index) {
        const Vec2 point = contour[backward ? contour.size() - 1 - index : index];
        cairo_line_to(context, point.x, point.y);
    }
}

void FillPath(cairo_t* context, const Mesh::Path& path) {
    // Turns the contours the same way round. Under cairo's default winding rule, overlapping ones
    // then add up instead of cancelling into a hole.
    for (const Contour& contour : path.contours) Trace(context, contour, IsClockwise(contour));
    cairo_fill(context);
}

void StrokePath(cairo_t* context, const Mesh::Path& path) {
    for (const Contour& contour : path.contours) {
        Trace(context, contour, false);
        if (path.closed) cairo_close_path(context);
    }
    // A dash of 6 with a stroke of 2 gives the pattern 4 and 6. The ends add 1 on either side, so
    // 6 is seen drawn and 4 left free, which is two thirds of the dash. A dash no longer than the
    // stroke becomes a row of dots.
    if (path.dash > 0) {
        // The round ends reach into the gap, which is widened to make up for them.
        const std::array<double, 2> pattern{std::max(path.dash - path.stroke, 0.f), path.dash * DASH_GAP + path.stroke};
        cairo_set_dash(context, pattern.data(), pattern.size(), 0);
    }
    cairo_set_line_width(context, path.stroke);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(context);
}

Raster MakeMask(const Mesh::Path& path, const Transform& toPixels, PixelRect visible) {
    Raster mask(Raster::Format::Mask, PathBounds(path, toPixels).Intersection(visible));
    const CairoContext context = mask.BeginDrawing();
    // Cairo's order is xx, yx, xy, yy, x0, y0, which is one axis after the other and then the
    // origin.
    const cairo_matrix_t matrix{toPixels.xAxis.x, toPixels.xAxis.y,  toPixels.yAxis.x,
                                toPixels.yAxis.y, toPixels.origin.x, toPixels.origin.y};
    cairo_transform(context.get(), &matrix);
    if (path.stroke > 0) {
        StrokePath(context.get(), path);
    } else {
        FillPath(context.get(), path);
    }
    return mask;
}

Color Multiplied(Color color, Color by) {
    return {color.r * by.r, color.g * by.g, color.b * by.b, color.a * by.a};
}

}  // namespace

MeshPainter::MeshPainter() : cache(CACHE_BUDGET) {}

PixelRect MeshPainter::Bounds(const DrawItem& item, const std::shared_ptr<const Mesh>& mesh) {
    PixelRect bounds;
    if (!mesh) return bounds;
    for (const Mesh::Path& path : mesh->paths) bounds = bounds.Union(PathBounds(path, item.toPixels));
    return bounds;
}

void MeshPainter::Prepare(const DrawItem& item, const std::shared_ptr<const Mesh>& mesh) {
    MasksFor(item, mesh);
}

void MeshPainter::Paint(Canvas& canvas, const DrawItem& item, const std::shared_ptr<const Mesh>& mesh) {
    const MeshMasks& cached = MasksFor(item, mesh);
    const Color tint = Faded(item.color, item.opacity);
    // The masks were made in the order of the paths, so one index serves both.
    for (std::size_t index = 0; index < cached.masks.size(); ++index) {
        canvas.Draw(cached.masks[index], {}, Multiplied(mesh->paths[index].color, tint));
    }
}

const MeshPainter::MeshMasks& MeshPainter::MasksFor(const DrawItem& item, const std::shared_ptr<const Mesh>& mesh) {
    // The clip is in the key because the masks are cut to it: under another clip they could lack
    // pixels.
    return cache.Get(key.Restart().Add(mesh.get(), item.toPixels, item.clip), [&] {
        MeshMasks made{mesh};
        for (const Mesh::Path& path : mesh->paths) made.masks.push_back(MakeMask(path, item.toPixels, item.clip));
        return made;
    });
}

// Counts the mesh's points too, since the entry may be what keeps the mesh alive.
std::size_t MeshPainter::MeshMasks::Bytes() const {
    std::size_t bytes = 0;
    for (const Raster& mask : masks) bytes += mask.Bytes();
    for (const Mesh::Path& path : mesh->paths) {
        for (const Contour& contour : path.contours) bytes += sizeof(Contour) + contour.size() * sizeof(Vec2);
    }
    return bytes;
}

}  // namespace render
