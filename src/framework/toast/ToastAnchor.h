#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Inspector.h"

/// Where the toast rests. Each toast settles where it covers no control that can be tapped now and no title in view,
/// as high on the canvas as that allows: at its full size where it can, or else narrowed and as short as its text
/// allows, in the highest free room beside what it must leave in view. Where every place covers one, it takes the place
/// that covers the least.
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
    /// layout gives the height that its content needs at each width. Returns 1 when the toast comes in from above, and
    /// -1 when it comes in from below.
    float Settle(Node& toast);
    const Spot& Rest() const { return rest; }
    Vec2 FullSize() const { return fullSize; }
    /// The screen or the top popup has changed since the last `Settle`.
    bool Stale() const { return settledFor != Context(); }

private:
    static std::string Context();
    Spot FreestSpot(const Node& toast) const;
    /// From the full width down to the least, each as tall as the toast's content needs at that width.
    std::vector<Vec2> NarrowedSizes(const Node& toast) const;

    Vec2 fullSize;
    std::string settledFor;
    Spot rest;
};

/// What a resting toast must leave in view: the controls that can be tapped now, other than a backdrop that spans the
/// canvas, and the titles of the top popup, or of the screen when no popup is shown.
std::vector<Element> ToastObstacles();
