#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "platform/Pixels.h"

/// Where the toast rests. Each toast settles where it covers nothing that the screens, bars and popups in view have
/// marked with `KeepInView`, as high on the canvas as that allows: at its full size where it can, or else narrowed and
/// as short as its text allows, in the highest free room beside what it must leave in view. Where every place covers
/// something, it takes the place that does the least harm.
class ToastAnchor final : public Component {
public:
    /// The least room between a toast and the canvas's upper or lower edge.
    static constexpr float EDGE = 12;
    /// A toast is narrowed by this much at a time, down to the least width that keeps its text easy to read.
    static constexpr float WIDTH_STEP = 24;
    static constexpr float LEAST_WIDTH = 540;
    /// The least room between a narrowed toast and what stands beside it.
    static constexpr float SIDE_GAP = 24;

    /// In canvas units, counted from the canvas's left and upper edges.
    struct Spot {
        float left = 0;
        float top = -1;
        Vec2 size;
        bool operator==(const Spot&) const = default;
    };

    /// The toast's full size, its height the least that it takes there.
    explicit ToastAnchor(Vec2 fullSize) : fullSize(fullSize) {}

    /// Docks this node for `toast`, its child, and gives the toast its size and the pivot for that place. The toast's
    /// layout gives the height that its content needs at each width. What has opened in this frame counts as it will
    /// stand once it has come into view. Returns 1 when the toast comes in from above, and -1 when it comes in from
    /// below.
    float Settle(Node& toast);
    const Spot& Rest() const { return rest; }
    Vec2 FullSize() const { return fullSize; }
    /// The screen or the top popup has changed since the last `Settle`.
    bool Stale() const { return settledFor != Context(); }

private:
    static std::string Context();
    Spot FreestSpot(const Node& toast) const;

    Vec2 fullSize;
    std::string settledFor;
    Spot rest;
};

/// A marked node that a resting toast must leave in view, with the part of it that shows.
struct KeptInView {
    const Node* node = nullptr;
    platform::PixelRect rect;
    /// Where every place covers something, the place that covers the least weight is taken.
    int weight = 0;
};

/// What is marked with `KeepInView` in front of the last marked backdrop, in drawing order. A popup's card counts at
/// its full size while it zooms in.
std::vector<KeptInView> WhatToKeepInView();
