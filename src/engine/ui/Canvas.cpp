/*
 * Draw walks the scene with Refresh, which brings changed draw items up to date and adds the
 * pixels they left and now cover to the damage. PaintDamage takes that damage, and Note cuts it to
 * the screen and collects a display list for each area, which the renderer then paints. The lists
 * in displayLists match the areas in painted by index. While painting is deferred the damage just
 * gathers, until CatchUp or a later Draw paints it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <span>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

inline namespace engine {

namespace {

bool IsBlank(const DrawItem& item) {
    if (item.rect.size.x < 0 || item.rect.size.y < 0 || item.toPixels.Determinant() == 0) return true;
    if (const auto* label = std::get_if<Label>(&item.content); label && label->text.empty()) return true;
    if (const auto* picture = std::get_if<Picture>(&item.content); picture && !picture->sprite) return true;
    const auto* shape = std::get_if<Shape>(&item.content);
    // A clear colour does not make a shape blank if it has a gradientTo.
    return item.color.a <= 0 && !(shape && shape->gradientTo);
}

}  // namespace

platform::PixelRect NearestPixels(Rect rect) {
    constexpr float FAR_OFF = 16000;
    const auto nearest = [&](float edge) { return static_cast<int>(std::lround(std::clamp(edge, -FAR_OFF, FAR_OFF))); };
    const int left = nearest(rect.min.x);
    const int top = nearest(rect.min.y);
    return {left, top, nearest(rect.Max().x) - left, nearest(rect.Max().y) - top};
}

Canvas::Canvas(Node& root, std::string artFolder, std::string pictureCache)
    : root(root), renderer(std::move(artFolder), std::move(pictureCache)) {
    root.Place(Anchor::BottomLeft, {}, REFERENCE_SIZE).ClipChildren();
}

void Canvas::SetSurface(platform::PixelView newSurface) {
    const platform::PixelView before = std::exchange(surface, newSurface);
    if (before.pixels == surface.pixels && before.width == surface.width && before.height == surface.height) return;

    const Vec2 pixels{static_cast<float>(surface.width), static_cast<float>(surface.height)};
    const float scale = std::min(pixels.x / REFERENCE_SIZE.x, pixels.y / REFERENCE_SIZE.y);
    // Canvas y runs up and pixel rows run down, hence the negative scale and the origin at the
    // bottom. A surface of 1600 by 1920 has scale 1 and a margin of 260 on either side; one of
    // 1080 by 2400 has no margin, and the root grows to 2400 units.
    toPixels = {{scale, 0}, {0, -scale}, {std::round((pixels.x - REFERENCE_SIZE.x * scale) / 2), pixels.y}};
    renderer.SetPixelsPerUnit(scale);
    root.SetSizeDelta({REFERENCE_SIZE.x, pixels.y / scale}).InvalidateLayout();
    root.InvalidateDrawing();
    RepaintAll();
}

void Canvas::SetMarginColor(Color color) {
    if (std::exchange(marginColor, color) != color) RepaintAll();
}

void Canvas::RepaintAll() {
    damage.Add({0, 0, surface.width, surface.height});
}

void Canvas::Draw() {
    const platform::PixelRect screen{0, 0, surface.width, surface.height};
    Refresh(root, {.toPixels = toPixels, .clip = screen}, false);
    painted.clear();
    pixelsLag = paintingDeferred;
    if (!pixelsLag) PaintDamage();
}

void Canvas::CatchUp() {
    if (std::exchange(pixelsLag, false)) PaintDamage();
}

void Canvas::PaintDamage() {
    for (const platform::PixelRect area : renderer.BeginFrame()) damage.Add(area);
    const std::size_t first = painted.size();
    Note(damage.Take());
    // The first Note has asked for its pictures, LateAreas waits for them, and this second one
    // adds what they reveal elsewhere. Painting starts only when all the lists stand.
    Note(LateAreas(first));
    for (std::size_t index = first; index < painted.size(); ++index) {
        renderer.Paint(surface, painted[index], marginColor, displayLists[index]);
    }
}

void Canvas::Note(const std::vector<platform::PixelRect>& areas) {
    const platform::PixelRect screen{0, 0, surface.width, surface.height};
    const std::size_t first = painted.size();
    for (const platform::PixelRect area : areas) {
        if (const platform::PixelRect shown = area.Intersection(screen); !shown.IsEmpty()) painted.push_back(shown);
    }
    if (displayLists.size() < painted.size()) displayLists.resize(painted.size());
    for (std::size_t index = first; index < painted.size(); ++index) {
        displayLists[index].clear();
        // The lists point straight at the items inside the graphics, so the scene must not change
        // before they are painted.
        Collect(root, painted[index], displayLists[index]);
        renderer.Prepare(displayLists[index]);
    }
}

std::vector<platform::PixelRect> Canvas::LateAreas(std::size_t first) {
    const std::span<const platform::PixelRect> due = std::span(painted).subspan(first);
    double pixels = 0;
    for (const platform::PixelRect area : due) pixels += area.Area();
    const platform::PixelRect screen{0, 0, surface.width, surface.height};
    Damage late;
    for (const platform::PixelRect area : renderer.AwaitPrepared(pixels)) {
        const platform::PixelRect shown = area.Intersection(screen);
        // An area is left out only if a single due area contains it whole; one that is partly
        // covered is painted again.
        if (std::ranges::none_of(due,
                                 [shown](platform::PixelRect other) { return other.Intersection(shown) == shown; })) {
            late.Add(area);
        }
    }
    return late.Take();
}

void Canvas::Refresh(Node& node, const Inherited& parent, bool parentChanged) {
    Node::Drawing& drawing = node.drawing;
    // A clean node with nothing dirty below it ends the walk here, unless its parent's change
    // reaches it.
    if (!parentChanged && !drawing.dirty && !drawing.childDirty) return;
    damage.Add(drawing.uncovered);
    if (node.IsHidden()) {
        damage.Add(drawing.covered);
        drawing = {.dirty = false};
        return;
    }

    Inherited own{node.LocalRectIn(parent.rect), parent.toPixels * node.ToParent(parent.rect), parent.clip,
                  parent.opacity * (node.group ? node.group->Alpha() : 1)};
    const bool changed = parentChanged || drawing.dirty || !drawing.shown;
    if (node.graphic && changed) Refresh(*node.graphic, own);
    // Narrowed after the node's own graphic was refreshed, so the clip cuts the children but not
    // that graphic.
    if (node.clips) own.clip = own.clip.Intersection(NearestPixels(own.toPixels.Apply(own.rect)));

    platform::PixelRect covered = node.graphic ? node.graphic->covered : platform::PixelRect{};
    for (const auto& child : node.children) {
        Refresh(*child, own, changed);
        // Children that were skipped still count with the area they had, so covered spans the
        // whole subtree.
        covered = covered.Union(child->drawing.covered);
    }
    // On reappearing, a graphic whose item is the same as before adds no damage of its own, so the
    // whole area is added here.
    if (!drawing.shown) damage.Add(covered);
    drawing = {.covered = covered, .shown = true, .dirty = false};
}

void Canvas::Refresh(Graphic& graphic, const Inherited& own) {
    DrawItem& item = graphic.item;
    // The exchange comes first so that the flag is cleared whatever the other comparisons give.
    const bool same = !std::exchange(graphic.contentChanged, false) && item.color == graphic.color &&
                      item.rect == own.rect && item.toPixels == own.toPixels && item.opacity == own.opacity &&
                      item.clip == own.clip;
    if (same) return;
    item.color = graphic.color;
    item.rect = own.rect;
    item.toPixels = own.toPixels;
    item.opacity = own.opacity;
    item.clip = own.clip;
    // Both the old and the new area need paint. Bounds reads the item, so its fields must be set
    // by then.
    damage.Add(graphic.covered);
    graphic.covered = IsBlank(item) ? platform::PixelRect{} : renderer.Bounds(item);
    damage.Add(graphic.covered);
}

void Canvas::Collect(const Node& node, platform::PixelRect area, std::vector<const DrawItem*>& list) {
    // As covered includes all descendants, a miss here rules out the whole subtree.
    if (!node.drawing.covered.Overlaps(area)) return;
    if (node.graphic && node.graphic->covered.Overlaps(area)) list.push_back(&node.graphic->item);
    for (const auto& child : node.children) Collect(*child, area, list);
}

}  // namespace engine
