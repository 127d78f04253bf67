#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/Geometry.h"
#include "platform/Pixels.h"

inline namespace engine {

/// A visible text or control.
struct Element {
    std::string name;
    /// The part that is on screen and not clipped away.
    platform::PixelRect rect;
    /// Without tags. Empty for a control that shows none.
    std::string text;
    bool isControl = false;
    /// A tap on the centre would reach this control now, or the control that this text is part of.
    bool tappable = false;
    bool overflows = false;
    bool missingGlyphs = false;
    /// Valid as long as the tree is left as it is.
    const Node* node = nullptr;

    Vec2 Center() const { return {rect.x + rect.width / 2.f, rect.y + rect.height / 2.f}; }
};

/// Tells tools and tests what is on the screen.
namespace Inspector {

/// Sees an element before `tappable`, `overflows` and `missingGlyphs`, which are costly, have been worked out.
using Filter = std::function<bool(const Element&)>;

/// In drawing order. What is inactive, at alpha 0, empty, wholly clipped or off screen is left out; what merely lies
/// under something else is not.
std::vector<Element> Elements(const Filter& wanted = {});
std::vector<Element> Named(const std::string& name);

}  // namespace Inspector

}  // namespace engine
