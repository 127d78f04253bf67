#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Inspector.h"

/// Where the toast rests. Each toast settles where it covers no control that can be tapped now and no title in view,
/// as high on the canvas as that allows. Where every place covers one, it takes the place that covers the least.
class ToastAnchor final : public Component {
public:
    /// The least room between a toast and the canvas's upper or lower edge.
    static constexpr float EDGE = 12;

    /// Docks this node for `toast`, its child, and gives the toast the pivot for that place. Returns 1 when the toast
    /// comes in from above, and -1 when it comes in from below.
    float Settle(Node& toast);
    /// Where the toast's upper edge rests, in canvas units down from the canvas's upper edge.
    float RestTop() const { return restTop; }
    /// The screen or the top popup has changed since the last `Settle`.
    bool Stale() const { return settledFor != Context(); }

private:
    static std::string Context();

    std::string settledFor;
    float restTop = -1;
};

/// What a resting toast must leave in view: the controls that can be tapped now, other than a backdrop that spans the
/// canvas, and the titles of the top popup, or of the screen when no popup is shown.
std::vector<Element> ToastObstacles();
