/*
 * Walks the node tree depth first, handing each node its parent's rectangle, pixel transform, clip
 * and nearest control, and collects the texts and controls that still have pixels on the screen. A
 * parent is recorded before its children, so whatever was sighted inside a control directly
 * follows it in the list. Each sighting then becomes an element: the filter sees it first, and
 * only those let through pay for the hit test and the renderer's checks. Nothing is kept between
 * calls.
 */
#include "engine/ui/Inspector.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

inline namespace engine {

namespace {

/// A text or a control that the walk over the tree came upon.
struct Sighting {
    const Node* node = nullptr;
    platform::PixelRect rect;
    const Text* text = nullptr;
    /// The node's own control, or the nearest one above it.
    const PointerHandler* control = nullptr;

    // `control` may be inherited, so a text on a button's child has one without being a control
    // itself.
    bool IsControl() const { return control && &control->GetNode() == node; }
};

/// What a node takes over from its parent.
struct Surroundings {
    Rect rect;
    Transform toPixels;
    platform::PixelRect clip;
    const PointerHandler* control = nullptr;
};

bool IsHidden(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    return !node.ActiveSelf() || node.IsDestroyed() || (group && group->Alpha() <= 0);
}

// A handler that takes no presses does not make its node a control.
const PointerHandler* ControlOn(const Node& node) {
    const auto handlers = node.GetAll<PointerHandler>();
    const auto found = std::ranges::find_if(handlers, &PointerHandler::TakesPresses);
    return found == handlers.end() ? nullptr : *found;
}

const Text* ShownTextOn(const Node& node) {
    const auto* text = dynamic_cast<const Text*>(node.GetGraphic());
    return text && !text->GetText().empty() && text->GetColor().a > 0 ? text : nullptr;
}

/// `inside` is what was sighted below the control.
const Text* CaptionOf(const Sighting& control, std::span<const Sighting> inside) {
    // A caption that was set wins even while it is hidden: the control then counts as showing no
    // text, and no other text stands in for it.
    if (const Text* caption = control.control->Caption()) {
        return caption->GetNode().IsVisible() ? ShownTextOn(caption->GetNode()) : nullptr;
    }
    if (control.text) return control.text;
    const auto first = std::ranges::find_if(inside, &Sighting::text);
    return first == inside.end() ? nullptr : first->text;
}

void Walk(const Node& node, const Surroundings& parent, std::vector<Sighting>& sightings) {
    if (IsHidden(node)) return;
    const PointerHandler* control = ControlOn(node);
    Surroundings own{node.LocalRectIn(parent.rect), parent.toPixels * node.ToParent(parent.rect), parent.clip,
                     control ? control : parent.control};
    const platform::PixelRect visible = NearestPixels(own.toPixels.Apply(own.rect)).Intersection(parent.clip);
    // Only a clipping node narrows the clip for its children. Below any other node they may stick
    // out of it and are still sighted, even when the node itself is off screen.
    if (node.ClipsChildren()) own.clip = visible;

    const Text* text = ShownTextOn(node);
    const bool sighted = !visible.IsEmpty() && (control || text);
    // An index rather than a reference, because the walk over the children may make the vector
    // reallocate.
    const std::size_t index = sightings.size();
    if (sighted) sightings.push_back({&node, visible, text, own.control});
    for (const auto& child : node.Children()) Walk(*child, own, sightings);
    // This has to wait until the children are walked: only then are the entries after `index`
    // exactly what was sighted below this node.
    if (sighted && control)
        sightings[index].text = CaptionOf(sightings[index], std::span(sightings).subspan(index + 1));
}

bool Reaches(Vec2 pixel, const PointerHandler& control) {
    const Engine& engine = Engine::Current();
    // Elements are measured in pixels while the pointer works on the canvas, so the point is
    // converted back.
    const Vec2 point = engine.CanvasToPixels().Inverse().Apply(pixel);
    return control.IsInteractable() && engine.GetPointer().PressHandlerAt(point) == &control;
}

void Examine(const Sighting& sighting, Element& element) {
    // For a plain text this asks about the control above it; a text without one is not tappable.
    element.tappable = sighting.control && Reaches(element.Center(), *sighting.control);
    if (!sighting.text) return;
    element.overflows = sighting.text->Overflows();
    element.missingGlyphs = Engine::Current().GetRenderer().HasMissingGlyphs(sighting.text->GetLabel());
}

}  // namespace

std::vector<Element> Inspector::Elements(const Filter& wanted) {
    const Engine& engine = Engine::Current();
    const platform::PixelView screen = engine.GetCanvas().Surface();
    std::vector<Sighting> sightings;
    Walk(engine.Root(), {.toPixels = engine.CanvasToPixels(), .clip = {0, 0, screen.width, screen.height}}, sightings);

    std::vector<Element> elements;
    for (const Sighting& sighting : sightings) {
        Element element{.name = sighting.node->Name(),
                        .rect = sighting.rect,
                        .isControl = sighting.IsControl(),
                        .node = sighting.node};
        if (sighting.text) element.text = render::RichText(sighting.text->GetLabel()).text;
        if (wanted && !wanted(element)) continue;
        Examine(sighting, element);
        elements.push_back(std::move(element));
    }
    return elements;
}

std::vector<Element> Inspector::Named(const std::string& name) {
    return Elements([&](const Element& element) { return element.name == name; });
}

}  // namespace engine
