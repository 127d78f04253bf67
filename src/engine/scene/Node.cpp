// The tree, its components and its activity. The rectangle and its layout are in NodeLayout.cpp.
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

inline namespace engine {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Node& Node::SetName(std::string newName) {
    name = std::move(newName);
    return *this;
}

Node& Node::AddChild(std::string childName) {
    Adopt(std::make_unique<Node>(std::move(childName)), ChildCount());
    // A new node has no components, so copying the flag is enough and no hook has to run.
    children.back()->activeInHierarchy = activeInHierarchy;
    return *children.back();
}

Node* Node::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        // A node marked as destroyed may still be in the tree. Its whole subtree is passed over
        // with it.
        if (child->destroyed) continue;
        if (child->name == descendantName) return child.get();
        if (Node* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::SetParent(Node& newParent) {
    if (parent == &newParent) return;
    // Checked before anything moves, so a throw leaves the tree as it was. A node is within
    // itself, so it is also refused as its own parent.
    if (newParent.IsWithin(*this)) throw std::logic_error("The node " + name + " cannot be put under itself");
    newParent.Adopt(Detach(), newParent.ChildCount());
    RefreshActivity();
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    Node& sameParent = *parent;
    // The index counts without this node: moving A to 2 in A, B, C inserts it into B, C and gives
    // B, C, A. `Detach` clears `parent`, hence the reference taken before.
    sameParent.Adopt(Detach(), index);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount() - 1);
}

void Node::Adopt(std::unique_ptr<Node> child, int index) {
    Node& adopted = **children.insert(children.begin() + index, std::move(child));
    adopted.parent = this;
    // A subtree that can be touched must be known to all its new ancestors.
    for (Node* above = this; above && adopted.holdsTouchable; above = above->parent) above->holdsTouchable = true;
    adopted.InvalidatePlace();
    // `InvalidateDrawing` climbs through `parent`, so that must be set by now.
    adopted.InvalidateDrawing();
}

std::unique_ptr<Node> Node::Detach() {
    // Done while `parent` still stands, so that the old ancestors are marked. The node must have a
    // parent.
    InvalidatePlace();
    InvalidateDrawing();
    // The old parent takes over the area that this node covered, because the node's own record is
    // cleared next.
    parent->drawing.uncovered = parent->drawing.uncovered.Union(drawing.covered);
    drawing = {};

    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::Destroy() {
    if (std::exchange(destroyed, true)) return;
    InvalidatePlace();
    Engine::Current().GetScheduler().DestroyLater(*this);
}

void Node::DestroyChildren() {
    for (int index = ChildCount() - 1; index >= 0; --index) children[index]->Destroy();
}

Node& Node::SetActive(bool isActive) {
    if (active == isActive) return *this;
    active = isActive;
    InvalidatePlace();
    InvalidateDrawing();
    RefreshActivity();
    return *this;
}

void Node::RefreshActivity() {
    // All flags change before any hook runs, so hooks see the tree in a settled state and may
    // change it without disturbing the walk.
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    for (Component* component : changed) component->FollowActivity();
}

void Node::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool nowActive = active && (!parent || parent->activeInHierarchy);
    // Unchanged here means unchanged below: switching on a child of an inactive parent stops at
    // this line.
    if (std::exchange(activeInHierarchy, nowActive) == nowActive) return;
    for (const auto& component : components) changed.push_back(component.get());
    for (const auto& child : children) child->CollectActivityChanges(changed);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // `OnAttach` may use the node, so the pointer is set before it runs.
    attached.node = this;
    attached.OnAttach();
    Engine::Current().GetScheduler().Admit(attached);
    return attached;
}

void Node::Remove(Component& component) {
    // The node's own pointers to the component go first, as `erase` destroys it.
    if (graphic == &component) {
        graphic = nullptr;
        drawing.uncovered = drawing.uncovered.Union(drawing.covered);
    }
    if (group == &component) group = nullptr;
    if (layout == &component) layout = nullptr;
    InvalidateDrawing();
    components.erase(std::ranges::find(components, &component, &std::unique_ptr<Component>::get));
}

void Node::VisitComponents(const std::function<void(Component&)>& visit) const {
    // A node's own components come before those of its children.
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->VisitComponents(visit);
}

CanvasGroup& Node::Group() {
    return group ? *group : Add<CanvasGroup>();
}

Node& Node::ClipChildren() {
    clips = true;
    InvalidateDrawing();
    return *this;
}

Node& Node::BlockTouches() {
    blocksTouches = true;
    for (Node* above = this; above; above = above->parent) above->holdsTouchable = true;
    return *this;
}

bool Node::IsHidden() const {
    return !active || (group && group->Alpha() <= 0);
}

bool Node::IsVisible() const {
    return !IsHidden() && (!parent || parent->IsVisible());
}

void Node::InvalidateDrawing() {
    drawing.dirty = true;
    // A marked ancestor has only marked ones above it, so the climb can stop there. Code that
    // clears a mark must keep that true, or changes would not reach the root.
    for (Node* above = parent; above && !above->drawing.childDirty; above = above->parent) {
        above->drawing.childDirty = true;
    }
}

}  // namespace engine
