/*
 * Turns a picture item into tinted pixels in two steps: a raster is made for the item's size and
 * scale and kept in memory, then drawn with the current colour and fill. Without workers, Paint
 * makes a missing raster on the spot. With them it goes through Request, and AwaitPrepared later
 * moves the finished raster into the cache and hands back the areas painted without it. Strings
 * from KeyOf tie `pending`, `latest`, `likenesses` and the cache together. A frame calls
 * BeginFrame, Prepare, AwaitPrepared and then Paint.
 */
#include "engine/render/painters/PicturePainter.h"

#include <array>

#include "engine/render/Bitmap.h"
#include "engine/render/painters/PictureWorkers.h"
#include "engine/render/raster/RasterScale.h"

namespace render {
namespace {

/// The cache must hold whatever one screen shows, so it grows with the window.
std::size_t CacheBudget(float pixelsPerUnit) {
    constexpr std::size_t LEAST = 9 * MEGABYTE;
    constexpr std::size_t AT_ONE_PIXEL_PER_UNIT = 20 * MEGABYTE;
    // Pixel counts grow with the square of the scale, and so does this: 2 gives 80 MB, while 0.5
    // would give 5 MB and is raised to 9.
    return std::max(LEAST, static_cast<std::size_t>(AT_ONE_PIXEL_PER_UNIT * pixelsPerUnit * pixelsPerUnit));
}

void ClipToRoundedCorners(cairo_t* context, Vec2 size, float radius) {
    // Held to half the shorter side so that the arcs cannot cross: 30 on a 100 by 40 box becomes
    // 20.
    radius = std::min({radius, size.x / 2, size.y / 2});
    const std::array<Vec2, 4> centers{
        {{size.x - radius, size.y - radius}, {radius, size.y - radius}, {radius, radius}, {size.x - radius, radius}}};
    // With y downward, angle 0 to a quarter turn is the lower right corner, so the centers must
    // keep this order. Cairo joins each arc to the one before with a straight line, which makes
    // the sides.
    double angle = 0;
    for (const Vec2 center : centers) {
        cairo_arc(context, center.x, center.y, radius, angle, angle + PI / 2);
        angle += PI / 2;
    }
    cairo_clip(context);
}

/// Where the whole picture goes in a box, with y downward.
Rect Fitted(const Picture& picture, Vec2 natural, Vec2 box) {
    if (picture.fit == Picture::Fit::Stretch) return {{}, box};
    const Vec2 ratios{box.x / natural.x, box.y / natural.y};
    const bool covers = picture.fit == Picture::Fit::Cover;
    // A 100 by 50 picture in a 100 by 100 box has the ratios 1 and 2. Cover takes 2 and spills
    // over at 200 by 100; otherwise 1 is taken, which leaves a gap at 100 by 50.
    const Vec2 size = natural * (covers ? std::max(ratios.x, ratios.y) : std::min(ratios.x, ratios.y));
    // The offset is a share of the spare room, negative where the picture spills over. `align.y`
    // counts upward and is flipped: 1 puts the picture at the top, 0 at the bottom.
    return {(box - size) * Vec2{picture.align.x, 1 - picture.align.y}, size};
}

/// One of the three stretches of a sliced picture along an axis, in the raster's pixels.
struct Slice {
    float start;
    float length;
    /// Where the whole picture would lie, were all of it scaled like this stretch.
    float pictureStart;
    float pictureLength;
};

// Borders keep the given scale and the middle takes what is left. For a natural length of 100,
// borders of 10, a box of 300 and scale 2, the cuts 0, 10, 90, 100 land on 0, 20, 280, 300. The
// middle stretches 260 / 80 = 3.25 times, so its whole picture would start at 20 - 10 * 3.25 =
// -12.5 and be 325 long.
std::vector<Slice> SlicesOf(float natural, float firstBorder, float lastBorder, float box, float scale) {
    const std::array from{0.f, firstBorder, natural - lastBorder, natural};
    const float firstEnd = std::round(firstBorder * scale);
    // Rounding can make the borders overlap, and then the last one gives way: in a box of 5 with
    // borders of 1 at scale 2.5, the first ends at 3 and the last starts there, not at 2.
    const std::array to{0.f, firstEnd, std::max(firstEnd, box - std::round(lastBorder * scale)), box};
    std::vector<Slice> slices;
    for (std::size_t index = 0; index + 1 < from.size(); ++index) {
        const float length = to[index + 1] - to[index];
        // Skips a stretch that is empty in the box or in the picture; the latter would divide by
        // zero below.
        if (length <= 0 || from[index + 1] <= from[index]) continue;
        const float stretch = length / (from[index + 1] - from[index]);
        slices.push_back({to[index], length, to[index] - from[index] * stretch, natural * stretch});
    }
    return slices;
}

/// Only the last raster of each picture is kept, and its name is short beside the raster.
constexpr std::size_t LIKENESS_BUDGET = 256 * KILOBYTE;

Vec2 TopLeft(const DrawItem& item) {
    return {item.rect.min.x, item.rect.Max().y};
}

void DrawSliced(ArtLibrary& art, cairo_t* context, const Picture& picture, PixelRect area, float scale) {
    const Vec2 natural = art.NaturalSize(picture.sprite);
    const Vec2 box = ToRect(area).size;
    const Insets borders = picture.slice;
    // Borders too large for the box shrink together: a total of 40 in a box of 20 caps the scale
    // at 0.5. An axis without borders gives an infinite ratio, which changes nothing.
    scale = std::min({scale, box.x / borders.Total().x, box.y / borders.Total().y});
    for (const Slice& row : SlicesOf(natural.y, borders.top, borders.bottom, box.y, scale)) {
        for (const Slice& column : SlicesOf(natural.x, borders.left, borders.right, box.x, scale)) {
            cairo_save(context);
            cairo_rectangle(context, column.start, row.start, column.length, row.length);
            cairo_clip(context);
            // Each cell draws the whole picture, placed so that the wanted part falls inside the
            // clip.
            art.Draw(context, picture.sprite,
                     {{column.pictureStart, row.pictureStart}, {column.pictureLength, row.pictureLength}});
            cairo_restore(context);
        }
    }
}

Raster DrawPicture(ArtLibrary& art, const Picture& picture, PixelRect area, float scale) {
    const Vec2 box = ToRect(area).size;
    Raster raster(Raster::Format::Colored, area);
    const CairoContext context = raster.BeginDrawing();
    if (picture.radius > 0) {
        // As a group, or the clip's soft edge would let each layer of the picture show through the next.
        ClipToRoundedCorners(context.get(), box, picture.radius * scale);
        cairo_push_group(context.get());
    }
    if (picture.fit == Picture::Fit::Stretch && picture.slice != Insets{}) {
        DrawSliced(art, context.get(), picture, area, scale);
    } else {
        art.Draw(context.get(), picture.sprite, Fitted(picture, art.NaturalSize(picture.sprite), box));
    }
    if (picture.radius > 0) {
        cairo_pop_group_to_source(context.get());
        cairo_paint(context.get());
    }
    return raster.Compacted();
}

}  // namespace

// Runs on the painter's thread with its art or on a worker with that worker's own, so it must not
// touch painter state. With the disk cache off, or no key to be had for the sprite, the picture is
// drawn and not kept.
Raster RasterizePicture(ArtLibrary& art, const Picture& picture, PixelRect area, float scale) {
    CacheKey key;
    if (!art.Cache().IsOn() || !art.StartKey(key, picture.sprite)) return DrawPicture(art, picture, area, scale);
    // The word sets rasters apart from bitmaps and sizes, which go through the same cache.
    // Whatever changes the pixels must be added here, or an entry made for other values would
    // count as a hit.
    key.AddText("raster").Add(picture.fit, picture.align, picture.radius, picture.slice, area, scale);
    if (std::optional<Raster> kept = art.Cache().FindRaster(key)) return std::move(*kept);
    Raster raster = DrawPicture(art, picture, area, scale);
    art.Cache().StoreRaster(key, raster);
    return raster;
}

// `pixelsPerUnit` is declared before `cache`, so it is already 1 here and the budget starts at 20
// MB.
PicturePainter::PicturePainter(ArtLibrary& art)
    : art(art), cache(CacheBudget(pixelsPerUnit)), likenesses(LIKENESS_BUDGET) {}

// Defined here because the header only declares PictureWorkers, and deleting one needs the full
// type.
PicturePainter::~PicturePainter() = default;

void PicturePainter::SetPixelsPerUnit(float scale) {
    if (scale == pixelsPerUnit) return;
    pixelsPerUnit = scale;
    cache.Reset(CacheBudget(scale));
    likenesses.Reset(LIKENESS_BUDGET);
}

void PicturePainter::SetWorkers(const std::string& artFolder, const PictureCache& kept, int threads) {
    // The old threads are joined first. Their results go with them, so the records are cleared
    // too; one left behind would keep IsWaiting true with no job to finish it.
    workers.reset();
    pending.clear();
    latest.clear();
    cache.Reset(CacheBudget(pixelsPerUnit));
    likenesses.Reset(LIKENESS_BUDGET);
    if (threads > 0) workers = std::make_unique<PictureWorkers>(artFolder, kept, threads);
}

PixelRect PicturePainter::Bounds(const DrawItem& item, const Picture& picture) const {
    if (!picture.sprite || item.rect.size.x <= 0 || item.rect.size.y <= 0) return {};
    const Layout layout = LayOut(item);
    return Canvas::Footprint(layout.area, layout.placement);
}

std::vector<PixelRect> PicturePainter::BeginFrame() {
    std::vector<PixelRect> repaint;
    if (!workers) return repaint;
    workers->NextFrame();
    // The clock's epoch is long past, so this collects what is finished without waiting.
    AwaitPrepared(std::chrono::steady_clock::time_point{}, repaint);
    return repaint;
}

bool PicturePainter::Prepare(const DrawItem& item, const Picture& picture) {
    if (!workers || !picture.sprite || item.rect.size.x <= 0 || item.rect.size.y <= 0) return false;
    const Layout layout = LayOut(item);
    // Only a cached raster gives false here; a picture still pending from an earlier frame gives
    // true again.
    if (cache.Find(KeyOf(item, picture, &layout).Bytes())) return false;
    Request(item, picture, layout);
    return true;
}

void PicturePainter::AwaitPrepared(std::chrono::steady_clock::time_point deadline, std::vector<PixelRect>& repaint) {
    if (!workers) return;
    workers->AwaitFrame(deadline);
    for (PictureWorkers::Finished& done : workers->TakeFinished()) {
        const auto found = pending.find(done.key);
        if (done.failure) std::rethrow_exception(done.failure);
        // A key can finish twice: asked for again after its job ended but before the result was
        // taken, it is queued anew, and the second result finds its record gone.
        if (found == pending.end()) continue;
        Pending& picture = found->second;
        // A newer request for the same likeness may have replaced this key while its job ran, and
        // that entry must stay.
        if (const auto last = latest.find(picture.likeness); last != latest.end() && last->second == done.key) {
            latest.erase(last);
        }
        Store(std::move(done.key), std::move(*done.raster), std::move(picture.bitmap), picture.density,
              picture.likeness);
        repaint.insert(repaint.end(), picture.areas.begin(), picture.areas.end());
        // Erased last, since Store reads the likeness from this record by reference.
        pending.erase(found);
    }
}

void PicturePainter::Paint(Canvas& canvas, const DrawItem& item, const Picture& picture) {
    const Layout layout = LayOut(item);
    const FillMask fill(item, picture.fill);
    const Color color = Faded(item.color, item.opacity);
    if (!workers) {
        // The maker leaves the shared `key` alone, as RasterizePicture builds one of its own.
        // Colour and fill are not in the key because they are applied on drawing.
        const CachedPicture& cached = cache.Get(KeyOf(item, picture, &layout), [&] {
            return CachedPicture{RasterizePicture(art, picture, layout.area, layout.scale), picture.sprite.bitmap,
                                 layout.density};
        });
        canvas.Draw(cached.raster, layout.placement, color, &fill);
        return;
    }
    if (const CachedPicture* cached = cache.Find(KeyOf(item, picture, &layout).Bytes())) {
        canvas.Draw(cached->raster, layout.placement, color, &fill);
        return;
    }
    Request(item, picture, layout).areas.push_back(canvas.Clip());
    if (const CachedPicture* standIn = StandIn(item, picture)) {
        const RasterScale scale(item, pixelsPerUnit);
        canvas.Draw(standIn->raster, scale.Stretched(TopLeft(item), standIn->density), color, &fill);
    }
}

bool PicturePainter::IsWaiting() const {
    return !pending.empty();
}

// Needs a positive width and height, as the density divides by them. The area starts at 0, 0, so
// one raster serves the item wherever it lies.
PicturePainter::Layout PicturePainter::LayOut(const DrawItem& item) const {
    const RasterScale scale(item, pixelsPerUnit);
    const Vec2 size = item.rect.size;
    const PixelRect area{0, 0, std::max(1, Snap(size.x * scale.Value())), std::max(1, Snap(size.y * scale.Value()))};
    // Differs from the scale once the size is snapped: 10 pixels for 10.4 units at scale 1 give
    // about 0.96.
    const Vec2 density{area.width / size.x, area.height / size.y};
    return {area, scale.Value(), scale.Placement(TopLeft(item), density), density};
}

// Rebuilds the one shared key, so the result holds only until the next call; copy its bytes to
// keep them.
const CacheKey& PicturePainter::KeyOf(const DrawItem& item, const Picture& picture, const Layout* layout) {
    key.Restart().Add(item.rect.size, picture.fit, picture.align, picture.radius, picture.slice);
    key.Add(picture.sprite.bitmap.get()).AddText(picture.sprite.path);
    for (const Sprite::ColorSwap& swap : picture.sprite.swaps) key.AddText(swap.from).AddText(swap.to);
    if (layout) key.Add(layout->area, layout->scale);
    return key;
}

PicturePainter::Pending& PicturePainter::Request(const DrawItem& item, const Picture& picture, const Layout& layout) {
    std::string name = KeyOf(item, picture, &layout).Bytes();
    const auto [entry, added] = pending.try_emplace(name);
    if (added) {
        Pending& made = entry->second;
        made = {KeyOf(item, picture, nullptr).Bytes(), picture.sprite.bitmap, layout.density, {}};
        std::string& last = latest[made.likeness];
        if (const auto before = pending.find(last); before != pending.end() && workers->Cancel(last)) {
            made.areas = std::move(before->second.areas);
            pending.erase(before);
        }
        last = name;
    }
    // Called for known records too, since the workers ignore a key they have queued or running.
    // The job copies the picture and uses the worker's art, so it needs nothing from the painter.
    workers->Request(std::move(name), [picture, area = layout.area, scale = layout.scale](ArtLibrary& art) {
        return RasterizePicture(art, picture, area, scale);
    });
    return entry->second;
}

void PicturePainter::Store(std::string name, Raster raster, std::shared_ptr<const Bitmap> bitmap, Vec2 density,
                           const std::string& likeness) {
    // Must come before the next line, which moves `name` away.
    likenesses.Put(likeness, {name});
    cache.Put(std::move(name), {std::move(raster), std::move(bitmap), density});
}

const PicturePainter::CachedPicture* PicturePainter::StandIn(const DrawItem& item, const Picture& picture) {
    const Likeness* last = likenesses.Find(KeyOf(item, picture, nullptr).Bytes());
    return last ? cache.Find(last->key) : nullptr;
}

// Counts the source bitmap as well, because the entry keeps it alive.
std::size_t PicturePainter::CachedPicture::Bytes() const {
    return raster.Bytes() + (bitmap ? bitmap->pixels.size() * sizeof(Pixel) : 0);
}

}  // namespace render
