#include "framework/toast/ToastAnchor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "framework/toast/KeepInView.h"
#include "framework/toast/Toast.h"

using namespace Pellorin;

namespace {

/// Between the places that are tried, from the top down.
constexpr float STEP = 4;
/// How far a narrowed or shortened toast may be moved down into the room under it.
constexpr float MOST_DRIFT = 24;

Popup* TopPopup() {
    return PopupManager::Exists() ? PopupManager::Instance()->TopPopup() : nullptr;
}

/// What a node takes over from its parent on the walk for marks.
struct Surroundings {
    Rect rect;
    Transform toPixels;
    platform::PixelRect clip;
};

/// The screen and the popup in front, which may still be fading in, and the card that zooms in with that popup.
struct InFront {
    Node* screen = nullptr;
    Node* popup = nullptr;
    const Node* zooming = nullptr;

    static InFront Now() {
        InFront front;
        if (Popup* top = TopPopup()) {
            front.popup = &top->GetNode();
            front.zooming = top->ZoomContainer();
        }
        Screen* screen = ScreenManager::Exists() ? ScreenManager::Instance()->CurrentScreen() : nullptr;
        if (screen) front.screen = &screen->GetNode();
        return front;
    }

    /// The frame lays out what has just opened only once it begins to show, which would be a frame too late.
    void LayOutNow() const {
        for (Node* node : {screen, popup}) {
            if (node) node->LayOutNow();
        }
    }

    /// Screens that are not in front stay active, faded out.
    bool IsOutOfView(const Node& node) const {
        if (!node.ActiveSelf() || node.IsDestroyed()) return true;
        const auto* group = node.Get<CanvasGroup>();
        return group && group->Alpha() <= 0 && &node != screen && &node != popup;
    }
};

/// At its full size, as the popup's card will stand once it has zoomed in.
Transform AtRest(Transform toParent) {
    return {{1, 0}, {0, 1}, toParent.origin};
}

void Gather(const Node& node, const Surroundings& parent, const InFront& front, std::vector<KeptInView>& kept) {
    if (front.IsOutOfView(node)) return;
    const Transform toParent = node.ToParent(parent.rect);
    Surroundings own{node.LocalRectIn(parent.rect),
                     parent.toPixels * (&node == front.zooming ? AtRest(toParent) : toParent), parent.clip};
    const platform::PixelRect visible = NearestPixels(own.toPixels.Apply(own.rect)).Intersection(parent.clip);
    if (node.ClipsChildren()) own.clip = visible;
    if (const auto* mark = node.Get<KeepInView>()) {
        if (mark->GetKind() == KeepInView::Kind::Backdrop) {
            kept.clear();
        } else if (!visible.IsEmpty()) {
            kept.push_back({&node, visible, mark->Weight()});
        }
    }
    for (const auto& child : node.Children()) Gather(*child, own, front, kept);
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

std::vector<Extent> ExtentsOf(const std::vector<KeptInView>& obstacles) {
    const Engine& engine = Engine::Current();
    const Rect canvas = engine.Root().LocalRect();
    const Transform toCanvas = engine.CanvasToPixels().Inverse();
    std::vector<Extent> extents;
    for (const KeptInView& obstacle : obstacles) {
        const platform::PixelRect& pixels = obstacle.rect;
        const Vec2 corner{static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
        const Rect rect =
            toCanvas.Apply(Rect{corner, {static_cast<float>(pixels.width), static_cast<float>(pixels.height)}});
        extents.push_back({rect.min.x - canvas.min.x, rect.Max().x - canvas.min.x, canvas.Max().y - rect.Max().y,
                           canvas.Max().y - rect.min.y});
    }
    return extents;
}

/// The weight of the obstacles under the spot.
int Harm(const Spot& spot, const std::vector<KeptInView>& obstacles) {
    const platform::PixelRect place = PixelsOf(spot);
    int harm = 0;
    for (const KeptInView& obstacle : obstacles) {
        if (place.Overlaps(obstacle.rect)) harm += obstacle.weight;
    }
    return harm;
}

/// Moves a free spot down to the middle of the free room under it, by at most MOST_DRIFT, so that a toast that
/// squeezes in does not cling to what stands above it.
Spot Lowered(Spot spot, const std::vector<KeptInView>& obstacles) {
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

/// What stands in the way of a toast of `height` at `top`, SIDE_GAP wider on each side, with the right margin, from
/// left to right.
std::vector<std::pair<float, float>> Blocked(float top, float height, const std::vector<Extent>& extents,
                                             float margin) {
    const float width = Engine::Current().CanvasSize().x;
    std::vector<std::pair<float, float>> blocked;
    for (const Extent& extent : extents) {
        if (extent.top < top + height && top < extent.bottom) {
            blocked.emplace_back(extent.left - ToastAnchor::SIDE_GAP, extent.right + ToastAnchor::SIDE_GAP);
        }
    }
    blocked.emplace_back(width - margin, width);
    std::ranges::sort(blocked);
    return blocked;
}

/// Calls `room` with the left and right edges of each free stretch between the margins.
template <class Room>
void ForEachRoom(float top, float height, const std::vector<Extent>& extents, float margin, Room room) {
    float from = margin;
    for (const auto& [start, end] : Blocked(top, height, extents, margin)) {
        if (start > from) room(from, start);
        from = std::max(from, end);
    }
}

/// The left edge that puts a toast of `size` at `top` clear of the extents, and SIDE_GAP clear of those beside it,
/// between the margins and as near the middle as the room allows.
std::optional<float> FreeLeft(float top, Vec2 size, const std::vector<Extent>& extents, float margin) {
    const float centred = (Engine::Current().CanvasSize().x - size.x) / 2;
    std::optional<float> best;
    ForEachRoom(top, size.y, extents, margin, [&](float from, float to) {
        if (to - from < size.x) return;
        const float left = std::clamp(centred, from, to - size.x);
        if (!best || std::abs(left - centred) < std::abs(*best - centred)) best = left;
    });
    return best;
}

/// The widths that the toast may take, and the height that its content needs at each, measured once.
class Sizes {
public:
    Sizes(const Node& toast, Vec2 full) : toast(toast), full(full) {
        for (float width = full.x; width >= ToastAnchor::LEAST_WIDTH || steps.empty();
             width -= ToastAnchor::WIDTH_STEP) {
            steps.push_back(At(width));
        }
    }

    Vec2 Full() const { return full; }
    /// From the full width down to the least, by WIDTH_STEP.
    const std::vector<Vec2>& Steps() const { return steps; }
    Vec2 At(float width) {
        auto [found, isNew] = heights.try_emplace(width, 0.f);
        if (isNew) found->second = toast.PreferredHeight(width);
        return {width, found->second};
    }

private:
    const Node& toast;
    Vec2 full;
    std::vector<Vec2> steps;
    std::map<float, float> heights;
};

/// The sizes to try at `top`, the widest first: the steps, and as wide as each free stretch there allows, so that a
/// toast that just fits between two controls takes all the room and needs fewer lines.
std::vector<Vec2> SizesAt(float top, Sizes& sizes, const std::vector<Extent>& extents, float margin) {
    std::vector<Vec2> tried = sizes.Steps();
    const float shortest = std::ranges::min(tried, {}, &Vec2::y).y;
    ForEachRoom(top, shortest, extents, margin, [&](float from, float to) {
        const float width = std::floor(to - from);
        if (width >= ToastAnchor::LEAST_WIDTH && width < sizes.Full().x) tried.push_back(sizes.At(width));
    });
    std::ranges::sort(tried, std::greater{}, &Vec2::x);
    return tried;
}

/// The highest free spot for any of the sizes, the widest first at each height.
std::optional<Spot> SqueezedSpot(Sizes& sizes, const std::vector<KeptInView>& obstacles, float margin) {
    const std::vector<Extent> extents = ExtentsOf(obstacles);
    const float canvasHeight = Engine::Current().CanvasSize().y;
    for (float top : Tops(std::ranges::min(sizes.Steps(), {}, &Vec2::y).y)) {
        for (const Vec2 size : SizesAt(top, sizes, extents, margin)) {
            if (top + size.y + ToastAnchor::EDGE > canvasHeight) continue;
            const std::optional<float> left = FreeLeft(top, size, extents, margin);
            const Spot spot{left.value_or(0), top, size};
            if (left && Harm(spot, obstacles) == 0) return Lowered(spot, obstacles);
        }
    }
    return std::nullopt;
}

/// Of the centred spots for the sizes, the first that covers the least.
Spot LeastHarmfulSpot(const std::vector<Vec2>& sizes, const std::vector<KeptInView>& obstacles, float margin) {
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

std::vector<KeptInView> WhatToKeepInView() {
    const Engine& engine = Engine::Current();
    const platform::PixelView screen = engine.GetCanvas().Surface();
    std::vector<KeptInView> kept;
    Gather(engine.Root(), {.toPixels = engine.CanvasToPixels(), .clip = {0, 0, screen.width, screen.height}},
           InFront::Now(), kept);
    return kept;
}

float ToastAnchor::Settle(Node& toast) {
    settledFor = Context();
    InFront::Now().LayOutNow();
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
    const std::vector<KeptInView> obstacles = WhatToKeepInView();
    const float margin = (Engine::Current().CanvasSize().x - fullSize.x) / 2;
    const Vec2 full{fullSize.x, std::max(fullSize.y, toast.PreferredHeight(fullSize.x))};
    for (float top : Tops(full.y)) {
        if (const Spot spot{margin, top, full}; Harm(spot, obstacles) == 0) return spot;
    }
    Sizes sizes(toast, full);
    if (const std::optional<Spot> spot = SqueezedSpot(sizes, obstacles, margin)) return *spot;
    std::vector<Vec2> tried = sizes.Steps();
    tried.insert(tried.begin(), full);
    return LeastHarmfulSpot(tried, obstacles, margin);
}

std::string ToastAnchor::Context() {
    std::string screen = ScreenManager::Exists() ? ScreenManager::Instance()->CurrentScreenId() : "";
    const Popup* popup = TopPopup();
    return screen + "/" + (popup ? popup->GetNode().Name() : "");
}
