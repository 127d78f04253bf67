#include "framework/toast/ToastAnchor.h"

#include <limits>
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

/// Upper edge at `top`, counted down from the canvas's upper edge in canvas units.
platform::PixelRect BandAt(float top, Vec2 size) {
    const Engine& engine = Engine::Current();
    const Rect canvas = engine.Root().LocalRect();
    const Rect band{{canvas.min.x + (canvas.size.x - size.x) / 2, canvas.Max().y - top - size.y}, size};
    return NearestPixels(engine.CanvasToPixels().Apply(band));
}

/// The pixels of the obstacles under the band, those of a control counted CONTROL_WEIGHT times.
int CoveredArea(const platform::PixelRect& band, const std::vector<Element>& obstacles) {
    int area = 0;
    for (const Element& obstacle : obstacles) {
        area += band.Intersection(obstacle.rect).Area() * (obstacle.isControl ? CONTROL_WEIGHT : 1);
    }
    return area;
}

/// The highest place that covers nothing, or else the one that does the least harm.
float FreestTop(Vec2 size) {
    const std::vector<Element> obstacles = ToastObstacles();
    const float lowest = Engine::Current().CanvasSize().y - size.y - ToastAnchor::EDGE;
    float best = ToastAnchor::EDGE;
    int bestArea = std::numeric_limits<int>::max();
    for (float top = ToastAnchor::EDGE; top <= lowest && bestArea > 0; top += STEP) {
        const int area = CoveredArea(BandAt(top, size), obstacles);
        if (area < bestArea) std::tie(best, bestArea) = std::pair(top, area);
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
    const Vec2 size = toast.Size();
    const float top = restTop = FreestTop(size);
    const float canvasHeight = Engine::Current().CanvasSize().y;
    // The toast rests at SHOWN_Y from this node and hides at HIDDEN_Y, both mirrored for a toast in the lower half, so
    // that it comes in from the nearer edge.
    if (top + size.y / 2 < canvasHeight / 2) {
        GetNode().DockTop(0, {.top = top + size.y + Toast::SHOWN_Y});
        toast.SetPivot(Anchor::Bottom);
        return 1;
    }
    GetNode().DockBottom(0, {.bottom = canvasHeight - top + Toast::SHOWN_Y});
    toast.SetPivot(Anchor::Top);
    return -1;
}

std::string ToastAnchor::Context() {
    std::string screen = ScreenManager::Exists() ? ScreenManager::Instance()->CurrentScreenId() : "";
    const Node* popup = TopPopupNode();
    return screen + "/" + (popup ? popup->Name() : "");
}
