/*
 * Measures the screen and canvas, reads the pointer and wraps small operations on nodes. Sizes and
 * pointer state are asked of the current engine at each call and nothing is cached, so results
 * follow a resized screen but need a running engine.
 */
#include "framework/utilities/SceneUtilities.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Pellorin::Utilities {
namespace {

constexpr Vec2 REFERENCE_SIZE{1080, 1920};

Vec2 ScreenSize() {
    const platform::PixelView screen = Engine::Current().Surface();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

float XScale() {
    return ScreenSize().x / REFERENCE_SIZE.x;
}

float YScale() {
    return ScreenSize().y / REFERENCE_SIZE.y;
}

float WorldWidth() {
    // The canvas height times the screen's aspect ratio: a height of 1920 on a 1080x1920 screen
    // gives 1080.
    return WorldHeight() * ScreenSize().x / ScreenSize().y;
}

float WorldHeight() {
    return Engine::Current().CanvasSize().y;
}

Canvas* GetCanvas(const Node& element) {
    return element.IsWithin(Engine::Current().Root()) ? &Engine::Current().GetCanvas() : nullptr;
}

Vec2 SwitchToRect(const Node& from, const Node& to) {
    return to.FromCanvas(from.CanvasPosition());
}

void SetGridCellSize(GridLayout& grid) {
    GridOptions options = grid.Options();
    // A row of `count` cells has one gap fewer than cells. With a width of 320, three columns,
    // gaps of 10 and no padding, 300 is left and each side is 100.
    const Vec2 room = grid.GetNode().Size() - options.gap * (options.count - 1) - options.padding.Total();
    const float side = (options.fixed == GridOptions::Fixed::Columns ? room.x : room.y) / options.count;
    options.cellSize = {side, side};
    grid.SetOptions(options);
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetAlpha(alpha);
}

void DestroyAllChildren(Node& parent) {
    parent.DestroyChildren();
}

void SetLayer(Node& object, int layer, bool applyToChildren) {
    // An existing component is reused, so setting the layer again does not add a second one.
    auto* known = object.Get<RenderLayer>();
    (known ? *known : object.Add<RenderLayer>()).layer = layer;
    if (!applyToChildren) return;
    for (const auto& child : object.Children()) SetLayer(*child, layer, true);
}

Vec2 MousePosition() {
    // In the frame of the release nothing is held any more, but the position is still reported.
    if (MouseNone() && !MouseUp()) return {};
    const Vec2 fromTop = Engine::Current().CanvasToPixels().Apply(Engine::Current().GetPointer().Position());
    // The pointer's pixels count down from the top, while callers expect them to count up from the
    // bottom.
    return {fromTop.x, ScreenSize().y - fromTop.y};
}

bool MouseDown() {
    return Engine::Current().GetPointer().WentDown();
}

bool MouseUp() {
    return Engine::Current().GetPointer().WentUp();
}

bool MouseNone() {
    return !Engine::Current().GetPointer().IsHeld();
}

}  // namespace Pellorin::Utilities
