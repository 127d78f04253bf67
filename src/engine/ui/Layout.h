#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

inline namespace engine {

/// Places its node's active children by their `LayoutHints`. A node has at most one.
class Layout : public Component {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
    virtual void Arrange() = 0;

protected:
    void OnAttach() override;

    /// The children that take part.
    std::vector<Node*> Items() const;
    /// `offset` runs right and down from the node's top left corner to the item's.
    static void Put(Node& item, Vec2 offset, Vec2 size);
};

}  // namespace engine
