#include "framework/toast/ToastAnchor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "framework/toast/Toast.h"

using namespace Pellorin;

namespace {

/// Between the places that are tried, from the top down.
constexpr float STEP = 4;
/// Where every place covers something, a hidden title does less harm than a hidden control.
constexpr int CONTROL_WEIGHT = 50;
/// How far a narrowed or shortened toast may be moved down into the room under it.
constexpr float MOST_DRIFT = 24;

const Node* TopPopupNode() {
    if (!PopupManager::Exists()) return nullptr;
    const Popup* top = PopupManager::Instance()->TopPopup();
    return top ? &top->GetNode() : nullptr;
}

bool IsWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->Parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// A sheet's backdrop, which closes it, may be covered: the toast leaves the sheet itself in view.
bool SpansCanvas(const platform::PixelRect& rect) {
    const Rect canvas = Engine::Current().SafeArea();
    return rect.width >= canvas.size.x && rect.height * 2 >= canvas.size.y;
}

bool IsTitle(const Element& element) {
    return !element.isControl && element.name.find("title") != std::string::npos;
}

using Spot = ToastAnchor::Spot;

/// An obstacle's sides, in the terms of a `Spot`.
struct Extent {
    float left, right, top, bottom;
};

platform::PixelRect PixelsOf(const Spot& spot) {
    const Engine& engine = Engine::Current();
    const Rect canvas = engine.Root().LocalRect();
    const Rect rect{{canvas.min.x + spot.left, canvas.Max().y - spot.top - spot.size.y}, spot.size};
    return NearestPixels(engine.CanvasToPixels().Apply(rect));
}

std::vector<Extent> ExtentsOf(const std::vector<Element>& obstacles) {
    const Engine& engine = Engine::Current();
    const Rect canvas = engine.Root().LocalRect();
    const Transform toCanvas = engine.CanvasToPixels().Inverse();
    std::vector<Extent> extents;
    for (const Element& obstacle : obstacles) {
        const platform::PixelRect& pixels = obstacle.rect;
        const Vec2 corner{static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
        const Rect rect =
            toCanvas.Apply(Rect{corner, {static_cast<float>(pixels.width), static_cast<float>(pixels.height)}});
        extents.push_back({rect.min.x - canvas.min.x, rect.Max().x - canvas.min.x, canvas.Max().y - rect.Max().y,
                           canvas.Max().y - rect.min.y});
    }
    return extents;
}

/// The obstacles under the spot, a control counted as CONTROL_WEIGHT titles.
int Harm(const Spot& spot, const std::vector<Element>& obstacles) {
    const platform::PixelRect place = PixelsOf(spot);
    int harm = 0;
    for (const Element& obstacle : obstacles) {
        if (place.Overlaps(obstacle.rect)) harm += obstacle.isControl ? CONTROL_WEIGHT : 1;
    }
    return harm;
}

/// Moves a free spot down to the middle of the free room under it, by at most MOST_DRIFT, so that a toast that
/// squeezes in does not cling to what stands above it.
Spot Lowered(Spot spot, const std::vector<Element>& obstacles) {
    const float lowest = Engine::Current().CanvasSize().y - spot.size.y - ToastAnchor::EDGE;
    Spot lower = spot;
    for (lower.top += STEP; lower.top <= std::min(spot.top + 2 * MOST_DRIFT, lowest); lower.top += STEP) {
        if (Harm(lower, obstacles) > 0) break;
    }
    spot.top += std::floor((lower.top - STEP - spot.top) / 2);
    return spot;
}

/// The tops that a toast of that height may take, from the highest down.
std::vector<float> Tops(float height) {
    std::vector<float> tops;
    const float lowest = Engine::Current().CanvasSize().y - height - ToastAnchor::EDGE;
    for (float top = ToastAnchor::EDGE; top <= lowest; top += STEP) tops.push_back(top);
    return tops;
}

/// The left edge that puts a toast of `size` at `top` clear of the extents, and SIDE_GAP clear of those beside it,
/// between the margins and as near the middle as the room allows.
std::optional<float> FreeLeft(float top, Vec2 size, const std::vector<Extent>& extents, float margin) {
    const float width = Engine::Current().CanvasSize().x;
    std::vector<std::pair<float, float>> blocked;
    for (const Extent& extent : extents) {
        if (extent.top < top + size.y && top < extent.bottom) {
            blocked.emplace_back(extent.left - ToastAnchor::SIDE_GAP, extent.right + ToastAnchor::SIDE_GAP);
        }
    }
    blocked.emplace_back(width - margin, width);
    std::ranges::sort(blocked);
    const float centred = (width - size.x) / 2;
    std::optional<float> best;
    float from = margin;
    for (const auto& [start, end] : blocked) {
        if (start - from >= size.x) {
            const float left = std::clamp(centred, from, start - size.x);
            if (!best || std::abs(left - centred) < std::abs(*best - centred)) best = left;
        }
        from = std::max(from, end);
    }
    return best;
}

/// The highest free spot for any of the sizes, the widest first at each height.
std::optional<Spot> SqueezedSpot(const std::vector<Vec2>& sizes, const std::vector<Element>& obstacles, float margin) {
    const std::vector<Extent> extents = ExtentsOf(obstacles);
    const float canvasHeight = Engine::Current().CanvasSize().y;
    for (float top : Tops(std::ranges::min(sizes, {}, &Vec2::y).y)) {
        for (const Vec2 size : sizes) {
            if (top + size.y + ToastAnchor::EDGE > canvasHeight) continue;
            const std::optional<float> left = FreeLeft(top, size, extents, margin);
            const Spot spot{left.value_or(0), top, size};
            if (left && Harm(spot, obstacles) == 0) return Lowered(spot, obstacles);
        }
    }
    return std::nullopt;
}

/// Of the centred spots for the sizes, the first that covers the least.
Spot LeastHarmfulSpot(const std::vector<Vec2>& sizes, const std::vector<Element>& obstacles, float margin) {
    const float middle = margin + sizes.front().x / 2;
    Spot best{margin, ToastAnchor::EDGE, sizes.front()};
    int leastHarm = std::numeric_limits<int>::max();
    for (const Vec2 size : sizes) {
        for (float top : Tops(size.y)) {
            const Spot spot{middle - size.x / 2, top, size};
            if (const int harm = Harm(spot, obstacles); harm < leastHarm)
                std::tie(best, leastHarm) = std::pair(spot, harm);
        }
    }
    return best;
}

}  // namespace

std::vector<Element> ToastObstacles() {
    const Node* layer = TopPopupNode();
    const auto wanted = [](const Element& element) { return element.isControl || IsTitle(element); };
    std::vector<Element> obstacles;
    for (Element& element : Inspector::Elements(wanted)) {
        const bool inView = element.isControl ? element.tappable && !SpansCanvas(element.rect)
                                              : !layer || IsWithin(element.node, layer);
        if (inView) obstacles.push_back(std::move(element));
    }
    return obstacles;
}

float ToastAnchor::Settle(Node& toast) {
    settledFor = Context();
    rest = FreestSpot(toast);
    const float canvasWidth = Engine::Current().CanvasSize().x;
    toast.SetSizeDelta(rest.size).SetX(rest.left + (rest.size.x - canvasWidth) / 2);
    const float canvasHeight = Engine::Current().CanvasSize().y;
    // The toast rests at SHOWN_Y from this node and hides at HIDDEN_Y, both mirrored for a toast in the lower half, so
    // that it comes in from the nearer edge.
    if (rest.top + rest.size.y / 2 < canvasHeight / 2) {
        GetNode().DockTop(0, {.top = rest.top + rest.size.y + Toast::SHOWN_Y});
        toast.SetPivot(Anchor::Bottom);
        return 1;
    }
    GetNode().DockBottom(0, {.bottom = canvasHeight - rest.top + Toast::SHOWN_Y});
    toast.SetPivot(Anchor::Top);
    return -1;
}

/// First at its full size, centred; then narrowed, shortened to its text and beside what it must leave in view;
/// and where nothing is free, centred where it covers the least.
Spot ToastAnchor::FreestSpot(const Node& toast) const {
    const std::vector<Element> obstacles = ToastObstacles();
    const float margin = (Engine::Current().CanvasSize().x - fullSize.x) / 2;
    const Vec2 full{fullSize.x, std::max(fullSize.y, toast.PreferredHeight(fullSize.x))};
    for (float top : Tops(full.y)) {
        if (const Spot spot{margin, top, full}; Harm(spot, obstacles) == 0) return spot;
    }
    std::vector<Vec2> sizes = NarrowedSizes(toast);
    if (const std::optional<Spot> spot = SqueezedSpot(sizes, obstacles, margin)) return *spot;
    sizes.insert(sizes.begin(), full);
    return LeastHarmfulSpot(sizes, obstacles, margin);
}

std::vector<Vec2> ToastAnchor::NarrowedSizes(const Node& toast) const {
    std::vector<Vec2> sizes;
    for (float width = fullSize.x; width >= LEAST_WIDTH || sizes.empty(); width -= WIDTH_STEP) {
        sizes.push_back({width, toast.PreferredHeight(width)});
    }
    return sizes;
}

std::string ToastAnchor::Context() {
    std::string screen = ScreenManager::Exists() ? ScreenManager::Instance()->CurrentScreenId() : "";
    const Node* popup = TopPopupNode();
    return screen + "/" + (popup ? popup->Name() : "");
}
