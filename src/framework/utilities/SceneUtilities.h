#pragma once

#include "engine/Engine.h"
#include "engine/ui/GridLayout.h"

namespace Pellorin::Utilities {

/// The screen's pixels over those of the 1080x1920 reference.
float XScale();
float YScale();
/// What the whole screen spans, in canvas units.
float WorldWidth();
float WorldHeight();

/// Null for a node outside the engine's tree.
Canvas* GetCanvas(const Node& element);
/// The canvas is drawn straight onto the screen, so it never has a camera.
constexpr std::nullptr_t GetCanvasCamera(const Node&) {
    return nullptr;
}
/// Where `from` lies, in the own space of `to`.
Vec2 SwitchToRect(const Node& from, const Node& to);
/// Gives the grid square cells that fill its node along the fixed count.
void SetGridCellSize(GridLayout& grid);
void SetAlpha(Graphic& graphic, float alpha);
void DestroyAllChildren(Node& parent);

/// A number for sorting nodes into layers. It does not affect drawing, which follows the tree.
struct RenderLayer final : Component {
    int layer = 0;
};
void SetLayer(Node& object, int layer, bool applyToChildren);

/// In pixels from the lower left; (0, 0) while nothing touches the screen.
Vec2 MousePosition();
bool MouseDown();
bool MouseUp();
bool MouseNone();

}  // namespace Pellorin::Utilities
