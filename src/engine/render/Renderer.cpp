/*
 * Paints lists of draw items by passing each item's content to the painter that the `PainterOf`
 * overloads pick for its type. With picture threads, a frame goes through `BeginFrame`, `Prepare`,
 * `AwaitPrepared` and then `Paint`: pictures are handed to the threads first, the noted texts,
 * meshes and shapes are rasterised meanwhile, and the wait ends at a deadline counted from
 * `frameStart`. Without such threads `Prepare` returns at once, and the work is left to `Paint`.
 * Measuring and warming up use the same fonts and text painter as painting does, all held in
 * `Parts`.
 */
#include "engine/render/Renderer.h"

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/render/painters/MeshPainter.h"
#include "engine/render/painters/PicturePainter.h"
#include "engine/render/painters/ShapePainter.h"
#include "engine/render/raster/BitmapSurface.h"
#include "engine/render/text/FontWarmUp.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextPainter.h"

inline namespace engine {
namespace {

/// False for an item that is faded out, flattened or not anywhere.
bool CanShow(const DrawItem& item) {
    // `isnormal` refuses a determinant of zero, as of a flattened item, and also a subnormal,
    // infinite or NaN one. The sum of the corner's coordinates is finite only if both are, so one
    // test covers the two.
    const float determinant = item.toPixels.Determinant();
    const Vec2 corner = item.toPixels.Apply(item.rect.Max());
    return item.opacity > 0 && std::isnormal(determinant) && std::isfinite(corner.x + corner.y);
}

// Whether the item alone covers the whole area, so that `Paint` may leave out what lies behind it.
// The clip and the bounds are tested before the shape itself is asked, and content other than a
// shape never counts.
bool Hides(const DrawItem& item, platform::PixelRect area) {
    const Shape* shape = std::get_if<Shape>(&item.content);
    if (!shape || !CanShow(item) || !render::Contains(item.clip, area)) return false;
    return render::Contains(render::ShapePainter::Bounds(item, *shape), area) &&
           render::ShapePainter::Hides(item, *shape, area);
}

}  // namespace

struct Renderer::Parts {
    // The member `artFolder` is declared before `art`, so it copies the parameter before `art`
    // moves from it. Swapping the two declarations would copy a string already moved from.
    Parts(std::string artFolder, std::string pictureCache)
        : artFolder(artFolder), art(std::move(artFolder), render::PictureCache(std::move(pictureCache))) {}

    render::ShapePainter& PainterOf(const Shape&) { return shapes; }
    render::PicturePainter& PainterOf(const Picture&) { return pictures; }
    render::TextPainter& PainterOf(const Label&) { return texts; }
    render::MeshPainter& PainterOf(const std::shared_ptr<const Mesh>&) { return meshes; }

    std::string artFolder;
    std::chrono::microseconds pictureWait{};
    /// What the frame will rasterise other than pictures, which is done while the picture threads work.
    std::vector<const DrawItem*> preparedItems;
    int pictureThreads = 0;
    bool picturesRequested = false;
    // `art` and `fonts` come before the painters built from them, since members are constructed in
    // the order of their declaration and destroyed in reverse.
    render::ArtLibrary art;
    render::Fonts fonts;
    render::ShapePainter shapes;
    render::PicturePainter pictures{art};
    render::TextPainter texts{fonts};
    render::MeshPainter meshes;
    std::optional<render::FontWarmUp> fontWarmUp;
    /// To measure once the fonts are loaded, the last first, for the language of `labelsTag`.
    std::vector<Label> labelsAhead;
    std::string labelsTag;
};

Renderer::Renderer(std::string artFolder, std::string pictureCache)
    : parts(std::make_unique<Parts>(std::move(artFolder), std::move(pictureCache))) {}

// Defined here, where `Parts` is a complete type, as `unique_ptr` needs to delete it.
Renderer::~Renderer() = default;

void Renderer::SetPixelsPerUnit(float scale) {
    parts->pictures.SetPixelsPerUnit(scale);
    parts->texts.SetPixelsPerUnit(scale);
}

void Renderer::SetLanguage(const std::string& tag) {
    parts->fonts.SetLanguage(tag);
}

void Renderer::SetPictureThreads(int threads, std::chrono::microseconds wait) {
    parts->pictures.SetWorkers(parts->artFolder, parts->art.Cache(), threads);
    parts->pictureThreads = threads;
    parts->pictureWait = wait;
}

std::vector<platform::PixelRect> Renderer::BeginFrame() {
    // Drops the pointers noted for a frame that never reached `AwaitPrepared`, since their items
    // may be gone.
    parts->preparedItems.clear();
    parts->picturesRequested = false;
    return parts->pictures.BeginFrame();
}

// Keeps bare pointers to the items that are not pictures, so these must live until `AwaitPrepared`
// has run.
void Renderer::Prepare(std::span<const DrawItem* const> items) {
    if (parts->pictureThreads == 0) return;
    for (const DrawItem* item : items) {
        if (!CanShow(*item)) continue;
        if (const auto* picture = std::get_if<Picture>(&item->content)) {
            // `|=` calls the painter for each picture, even when an earlier one has already set
            // the flag. A short-circuiting `||` would skip the later ones.
            parts->picturesRequested |= parts->pictures.Prepare(*item, *picture);
        } else {
            parts->preparedItems.push_back(item);
        }
    }
}

std::vector<platform::PixelRect> Renderer::AwaitPrepared(double pixels) {
    // The texts, meshes and masks while the picture threads work, if they have anything to do.
    const auto prepare = [&](const DrawItem& item, const auto& content) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(content)>, Picture>) {
            parts->PainterOf(content).Prepare(item, content);
        }
    };
    // The exchange empties the list even when no picture was requested and the items are passed
    // over. They are then rasterised when painted.
    for (const DrawItem* item : std::exchange(parts->preparedItems, {})) {
        if (parts->picturesRequested) std::visit([&](const auto& content) { prepare(*item, content); }, item->content);
    }
    // With the default wait of 6000 µs, a frame of 1036800 pixels gets 518400 / 1036800 = 0.5 of
    // it, or 3000 µs. The inner `max` keeps a frame of no pixels from dividing by zero, and the
    // `min` gives it the full wait and no more.
    const double share = std::min(1.0, PICTURE_WAIT_PIXELS / std::max(pixels, 1.0));
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(parts->pictureWait * share);
    std::vector<platform::PixelRect> repaint;
    // The deadline runs from the start of the frame, so the time spent on the items above is taken
    // out of the wait.
    parts->pictures.AwaitPrepared(frameStart + wait, repaint);
    return repaint;
}

bool Renderer::IsWaiting() const {
    return parts->pictures.IsWaiting();
}

platform::PixelRect Renderer::Bounds(const DrawItem& item) {
    if (!CanShow(item)) return {};
    const auto boundsOf = [&](const auto& content) { return parts->PainterOf(content).Bounds(item, content); };
    return std::visit(boundsOf, item.content).Intersection(item.clip);
}

void Renderer::Paint(platform::PixelView target, platform::PixelRect area, Color background,
                     std::span<const DrawItem* const> items) {
    area = area.Intersection({0, 0, target.width, target.height});
    if (area.IsEmpty()) return;
    render::Canvas canvas(target);
    // Searches from the front for the nearest item that hides the area. Nothing behind it can
    // show, so neither those items nor the background need painting.
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [&](const DrawItem* item) { return Hides(*item, area); });
    if (cover == items.rend()) {
        canvas.SetClip(area);
        canvas.Clear(background);
    } else {
        // The distance from `rbegin` is the number of items in front of the cover. Of five items
        // with the cover at index 3 it is 1, so `last(2)` keeps the cover and the one before it.
        items = items.last(cover - items.rbegin() + 1);
    }

    for (const DrawItem* item : items) {
        // `Bounds` is empty for an item that cannot show, so such items are skipped here too.
        canvas.SetClip(Bounds(*item).Intersection(area));
        if (canvas.Clip().IsEmpty()) continue;
        std::visit([&](const auto& content) { parts->PainterOf(content).Paint(canvas, *item, content); },
                   item->content);
    }
}

Vec2 Renderer::Measure(const Label& label, float maxWidth) {
    return parts->texts.Measure(label, maxWidth);
}

bool Renderer::Overflows(const Label& label, Vec2 size) {
    return !label.text.empty() && !render::TextLayout(parts->fonts, label).FitInto(size);
}

bool Renderer::HasMissingGlyphs(const Label& label) {
    return render::TextLayout(parts->fonts, label).HasMissingGlyphs();
}

bool Renderer::HasFontFamily(const std::string& family) {
    return parts->fonts.HasFamily(family);
}

void Renderer::WarmUpFonts(std::vector<std::string> samples, std::string tag, std::vector<Label> labels) {
    // Replaces a warm-up still under way. `tag` is copied here, because it is moved from below.
    parts->fontWarmUp.emplace(parts->fonts, std::move(samples), tag);
    parts->labelsAhead = std::move(labels);
    parts->labelsTag = std::move(tag);
}

bool Renderer::ContinueWarmUp(std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    // Fonts come first and labels after them, one step a turn. The clock is read after a step, so
    // even a budget of zero makes progress, and a long step can overrun the budget.
    while (parts->fontWarmUp || !parts->labelsAhead.empty()) {
        if (parts->fontWarmUp) {
            if (!parts->fontWarmUp->Step()) parts->fontWarmUp.reset();
        } else {
            // Without a tag the language is looked up for each label, so a change of language
            // between two calls applies to the labels still left.
            const std::string& tag = parts->labelsTag.empty() ? parts->fonts.Language() : parts->labelsTag;
            parts->texts.MeasureAhead(parts->labelsAhead.back(), tag);
            parts->labelsAhead.pop_back();
        }
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return parts->fontWarmUp || !parts->labelsAhead.empty();
}

Vec2 Renderer::NaturalSize(const Sprite& sprite) {
    return parts->art.NaturalSize(sprite);
}

Bitmap Renderer::Rasterize(const Sprite& sprite, int width, int height) {
    return parts->art.Rasterize(sprite, width, height);
}

const std::string& Renderer::PictureCache() const {
    return parts->art.Cache().Folder();
}

int Renderer::SvgFilesParsed() const {
    return parts->art.Parsed();
}

}  // namespace engine
