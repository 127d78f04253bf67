#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "platform/Pixels.h"

inline namespace engine {

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// What a node asks of the row, column or grid that it stands in, and of its own content.
struct LayoutHints {
    /// Left empty, a side is what the content wants: a text's extent, a nested layout's children.
    std::optional<float> width;
    std::optional<float> height;
    float minHeight = 0;
    /// The node's share of the room that is left along the row or column.
    float flex = 0;
    /// Keeps its content's size across the row or column instead of being stretched.
    bool hug = false;
    /// Placed by its own anchors.
    bool ignored = false;
    /// Outside a layout: the node takes the size that its content wants, growing from its pivot.
    bool fitWidth = false;
    bool fitHeight = false;
    bool operator==(const LayoutHints&) const = default;
};

/// An object of the scene: a rectangle with components and children, drawn before its children and its later siblings.
///
/// Lengths are canvas units, y upward. The node's own space has its origin at the pivot. A new node fills its parent.
/// Setting a property to the value that it has costs nothing.
class Node final : public Tracked {
public:
    explicit Node(std::string name);
    ~Node();

    const std::string& Name() const { return name; }
    Node& SetName(std::string newName);

    // The tree.
    Node& AddChild(std::string childName);
    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// The first descendant of that name, depth first.
    Node* Find(std::string_view descendantName) const;
    bool IsWithin(const Node& ancestor) const;
    /// Keeps the anchors, position, scale and rotation, not the place on the screen.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Takes effect at the end of the frame; a layout closes the gap at once.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }

    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    Node& SetActive(bool isActive);

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// For a component whose constructor takes its `View`: `node.Add<Toast>({.text = &text})`.
    template <class T>
    T& Add(typename T::View&& view) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::move(view))));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        for (const auto& component : components) {
            auto* match = dynamic_cast<T*>(component.get());
            if (match && !component->IsDestroyed()) matches.push_back(match);
        }
        return matches;
    }
    /// On this node or the nearest one above it.
    template <class T>
    T* GetInParent() const {
        if (T* own = Get<T>()) return own;
        return parent ? parent->GetInParent<T>() : nullptr;
    }
    /// On this node or the first one below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = true) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* own = Get<T>()) return own;
        for (const auto& child : children) {
            if (T* found = child->template GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    /// Every component of this node and those below it. The visitor must not change the tree.
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    /// The node's canvas group, added on first use.
    CanvasGroup& Group();
    Graphic* GetGraphic() const { return graphic; }

    // The rectangle.
    Vec2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vec2 Position() const { return position; }
    /// The size beyond the span of the anchors; with both anchors on one point, simply the size.
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Scale() const { return scale; }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetPivot(Vec2 newPivot);
    Node& SetPosition(Vec2 newPosition);
    Node& SetX(float x) { return SetPosition({x, position.y}); }
    Node& SetY(float y) { return SetPosition({position.x, y}); }
    Node& SetSizeDelta(Vec2 newSizeDelta);
    Node& SetScale(Vec2 newScale);
    Node& SetScale(float uniform) { return SetScale({uniform, uniform}); }
    Node& SetRotation(float degrees);
    /// From the anchors to the lower left and the upper right corner.
    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    Node& SetOffsets(Vec2 min, Vec2 max);

    /// Fills the parent, less the insets.
    Node& Stretch(Insets insets = {});
    /// A fixed size, with anchor and pivot on the same point: `Place(Anchor::TopRight, {-48, -48}, {110, 110})`.
    Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    /// The parent's width less the side insets, at a fixed height from its upper or lower edge.
    Node& DockTop(float height, Insets insets = {});
    Node& DockBottom(float height, Insets insets = {});

    /// Inside a row, column or grid, these are known only after layout: see `LayOutNow` and `OnResized`.
    Vec2 Size() const;
    Rect LocalRect() const;
    /// The canvas has its origin at the lower left corner.
    Transform ToCanvas() const;
    Rect CanvasRect() const { return ToCanvas().Apply(LocalRect()); }
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    Node& SetCanvasPosition(Vec2 point);
    Vec2 FromCanvas(Vec2 point) const { return ToCanvas().Inverse().Apply(point); }
    /// The map into the parent's space, given the parent's `LocalRect`.
    Transform ToParent(Rect parentRect) const;
    Rect LocalRectIn(Rect parentRect) const;

    // Layout. A row, column or grid sets its children's anchors, position and size from their hints.
    const LayoutHints& Hints() const { return hints; }
    Node& Prefer(float width, float height) { return PreferWidth(width).PreferHeight(height); }
    Node& PreferWidth(float width) { return SetHint(&LayoutHints::width, std::optional(width)); }
    Node& PreferHeight(float height) { return SetHint(&LayoutHints::height, std::optional(height)); }
    Node& MinHeight(float height) { return SetHint(&LayoutHints::minHeight, height); }
    Node& Flex(float share = 1) { return SetHint(&LayoutHints::flex, share); }
    Node& Hug() { return SetHint(&LayoutHints::hug, true); }
    Node& IgnoreLayout() { return SetHint(&LayoutHints::ignored, true); }
    Node& FitWidth() { return SetHint(&LayoutHints::fitWidth, true); }
    Node& FitHeight() { return SetHint(&LayoutHints::fitHeight, true); }
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// What the content wants has changed.
    void InvalidateLayout();
    /// Layout happens before drawing, and only for what can be seen. This does it now, for this node and all below it.
    void LayOutNow();

    /// Cuts everything below this node to its rectangle, for drawing and for touches.
    Node& ClipChildren();
    bool ClipsChildren() const { return clips; }
    /// Touches stop at this node's rectangle. Controls set it themselves; pictures and texts let touches through.
    Node& BlockTouches();
    /// Active, and under no canvas group of alpha 0.
    bool IsVisible() const;
    /// Something about the node's looks has changed.
    void InvalidateDrawing();

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Engine;
    friend class Graphic;
    friend class Layout;
    friend class Pointer;
    friend class Scheduler;

    /// The canvas's notes on this node.
    struct Drawing {
        /// The pixels of the node and all below it, as last drawn.
        platform::PixelRect covered;
        /// The pixels that children have left by going elsewhere.
        platform::PixelRect uncovered;
        bool shown = false;
        bool dirty = true;
        bool childDirty = false;
    };

    template <class T>
    Node& SetHint(T LayoutHints::*hint, T value) {
        if (hints.*hint == value) return *this;
        hints.*hint = value;
        InvalidatePlace();
        return *this;
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    void Adopt(std::unique_ptr<Node> child, int index);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& changed);
    bool IsHidden() const;

    void InvalidatePlace();
    void InvalidateSize();
    void LayOutTree(bool evenIfHidden);
    bool LayOutSelf();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<Node>> children;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Layout* layout = nullptr;

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot = Anchor::Center;
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;

    LayoutHints hints;
    std::optional<Vec2> laidOutSize;
    Drawing drawing;
    bool layoutDirty = true;
    bool childLayoutDirty = false;

    bool active = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    bool clips = false;
    bool blocksTouches = false;
    bool holdsTouchable = false;
};

}  // namespace engine
