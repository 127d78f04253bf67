/*
 * Turns sprites into sizes and pixels, from a bitmap they carry or from an SVG file. `Rasterize`
 * asks the cache on disk first, and on a miss draws through `Draw`, which scales the context by
 * `NaturalSize` and leaves an SVG to `DrawSvg`. `Open` reads, recolours and parses the file, and
 * keeps the last result, so that measuring and then drawing one sprite parses it once. Sizes and
 * text hashes are remembered by path for the life of the library. Failures to read, parse or draw
 * an SVG end in `Fail`, which throws.
 */
#include "engine/render/painters/ArtLibrary.h"

#include <fmt/format.h>

#include "engine/render/painters/SvgLibrary.h"
#include "engine/render/raster/BitmapSurface.h"
#include "engine/render/raster/PixelMath.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace render {
namespace {

/// Whatever its case, but not as the start of a longer colour: "#fff" is not in "#fff0e0".
bool StartsWithColor(std::string_view text, const std::string& color) {
    // An empty colour would match everywhere and take nothing off the text, so the loop in
    // `WithSwaps` would never end.
    if (color.empty() || text.size() < color.size()) return false;
    if (g_ascii_strncasecmp(text.data(), color.data(), color.size()) != 0) return false;
    return text.size() == color.size() || !g_ascii_isalnum(text[color.size()]);
}

/// One pass, so that no swap sees what another one wrote.
std::string WithSwaps(std::string_view svg, const std::vector<Sprite::ColorSwap>& swaps) {
    if (swaps.empty()) return std::string(svg);
    std::string swapped;
    while (!svg.empty()) {
        // The first swap in the list that matches wins. With "#fff" to "#000" and "#000" to
        // "#fff", the text "#fff #000" becomes "#000 #fff".
        const auto swap =
            std::ranges::find_if(swaps, [&](const auto& each) { return StartsWithColor(svg, each.from); });
        const bool found = swap != swaps.end();
        swapped += found ? std::string_view(swap->to) : svg.substr(0, 1);
        svg.remove_prefix(found ? swap->from.size() : 1);
    }
    return swapped;
}

// Takes the size in pixels if the SVG has one that can be worked out, and otherwise that of its
// viewBox.
Vec2 SizeOf(RsvgHandle* svg) {
    const SvgLibrary& library = SvgLibrary::Get();
    RsvgRectangle box{};
    if (!library.intrinsicSizeInPixels(svg, &box.width, &box.height)) {
        library.intrinsicDimensions(svg, nullptr, nullptr, nullptr, nullptr, nullptr, &box);
    }
    return {static_cast<float>(box.width), static_cast<float>(box.height)};
}

// Takes ownership of the error. The message is copied into the returned string before `owned`
// frees it.
std::string TakeMessage(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    return error ? g_strstrip(error->message) : "no reason given";
}

void DrawBitmap(cairo_t* context, const Bitmap& bitmap) {
    cairo_set_source_surface(context, SurfaceOver(bitmap).get(), 0, 0);
    // Repeats the edge pixels outwards, so that a scaled bitmap does not fade into transparency
    // along its border.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, bitmap.width, bitmap.height);
    cairo_fill(context);
}

}  // namespace

Vec2 ArtLibrary::NaturalSize(const Sprite& sprite) {
    if (!sprite) return {};
    if (sprite.bitmap) return ToVec2(sprite.bitmap->width, sprite.bitmap->height);
    // Sizes are known by path alone, so sprites that differ only in their colour swaps share one.
    // The cache key below leaves the swaps out for the same reason.
    if (const auto known = naturalSizes.find(sprite.path); known != naturalSizes.end()) return known->second;
    CacheKey key;
    // With the cache off the key stays empty, which does no harm: `FindSize` then finds nothing
    // and `StoreSize` stores nothing.
    if (cache.IsOn() && StartKey(key, Sprite(sprite.path))) key.AddText("natural size");
    if (const std::optional<Vec2> kept = cache.FindSize(key)) return naturalSizes[sprite.path] = *kept;
    const Vec2 size = SizeOf(Open(sprite));
    // Checked before storing, so that no empty size gets into the cache or the map.
    if (size.x <= 0 || size.y <= 0) Fail(sprite, "it has neither a size nor a viewBox");
    cache.StoreSize(key, size);
    return naturalSizes[sprite.path] = size;
}

Bitmap ArtLibrary::Rasterize(const Sprite& sprite, int width, int height) {
    CacheKey key;
    const bool cached = cache.IsOn() && StartKey(key, sprite);
    // The word keeps this key apart from that of the natural size, which starts with the same
    // parts when the sprite has no swaps.
    if (cached) key.AddText("bitmap").Add(width, height);
    if (cached) {
        if (std::optional<Bitmap> kept = cache.FindBitmap(key)) return std::move(*kept);
    }
    Bitmap bitmap(width, height);
    const CairoContext context(cairo_create(SurfaceOver(bitmap).get()));
    Draw(context.get(), sprite, {{}, ToVec2(width, height)});
    if (cached) cache.StoreBitmap(key, bitmap);
    return bitmap;
}

bool ArtLibrary::StartKey(CacheKey& key, const Sprite& sprite) {
    // Cleared even when the answer is false, so that a reused key keeps nothing of the sprite
    // before.
    key.Restart();
    if (sprite.bitmap || sprite.path.empty()) return false;
    // A new version of the game may draw the same SVG otherwise.
    key.AddText(platform::AppVersion()).AddText(sprite.path).Add(TextHash(sprite));
    for (const Sprite::ColorSwap& swap : sprite.swaps) key.AddText(swap.from).AddText(swap.to);
    return true;
}

std::uint64_t ArtLibrary::TextHash(const Sprite& sprite) {
    const auto known = textHashes.find(sprite.path);
    if (known != textHashes.end()) return known->second;
    // The right side is evaluated first, so a file that cannot be read throws before an entry is
    // made for it.
    return textHashes[sprite.path] = PictureCache::Hash(ReadText(sprite));
}

void ArtLibrary::Draw(cairo_t* context, const Sprite& sprite, Rect place) {
    const Vec2 size = NaturalSize(sprite);
    // Written as a negation so that a NaN returns as well. It also keeps the scale below from
    // dividing by zero.
    if (!(size.x > 0 && size.y > 0 && place.size.x > 0 && place.size.y > 0)) return;
    cairo_save(context);
    cairo_translate(context, place.min.x, place.min.y);
    // A picture of 24x24 in a place of 96x48 is scaled by 4 across and 2 down.
    cairo_scale(context, double{place.size.x} / size.x, double{place.size.y} / size.y);
    if (sprite.bitmap) {
        DrawBitmap(context, *sprite.bitmap);
    } else {
        DrawSvg(context, sprite, size);
    }
    cairo_restore(context);
}

void ArtLibrary::DrawSvg(cairo_t* context, const Sprite& sprite, Vec2 size) {
    // The viewport is in the SVG's own units, since `Draw` has already scaled the context to the
    // place.
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    RsvgHandle* svg = Open(sprite);
    if (!SvgLibrary::Get().renderDocument(svg, context, &viewport, &error)) Fail(sprite, TakeMessage(error));
}

// The handle stays owned by the library and lasts until another sprite is opened. Swaps are part
// of the comparison, so the same file in other colours is parsed again.
RsvgHandle* ArtLibrary::Open(const Sprite& sprite) {
    if (openSvg && sprite == openSprite) return openSvg.get();
    const std::string svg = WithSwaps(ReadText(sprite), sprite.swaps);
    const SvgLibrary& library = SvgLibrary::Get();
    GError* error = nullptr;
    openSvg.reset(library.newFromData(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!openSvg) Fail(sprite, TakeMessage(error));
    // Set only after a successful parse. After a failed one `openSvg` is null, so the old name
    // cannot match.
    openSprite = sprite;
    ++parsed;
    return openSvg.get();
}

std::string ArtLibrary::ReadText(const Sprite& sprite) const {
    std::optional<std::string> file;
    try {
        file = platform::files::Read(FileOf(sprite));
    } catch (const platform::FileError& unreadable) {
        Fail(sprite, unreadable.what());
    }
    if (!file) Fail(sprite, "there is no such file");
    return std::move(*file);
}

std::string ArtLibrary::FileOf(const Sprite& sprite) const {
    return fmt::format("{}/{}.svg", folder, sprite.path);
}

void ArtLibrary::Fail(const Sprite& sprite, const std::string& reason) const {
    throw platform::FatalError(
        fmt::format("Cannot draw the picture {}: {}. Restore it, or install the game again.", FileOf(sprite), reason));
}

}  // namespace render
