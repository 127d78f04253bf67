#pragma once

#include "engine/render/DrawItem.h"
#include "engine/scene/Component.h"

inline namespace engine {

/// What a node shows. A node has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    /// Of the graphic's node.
    void SetActive(bool active);

    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

protected:
    Graphic(DrawItem::Content content, Color color);

    void OnAttach() override;
    const DrawItem::Content& Content() const { return item.content; }
    /// For a real change only: what it returns is drawn again.
    DrawItem::Content& EditContent();

private:
    friend class Canvas;

    Color color;
    /// The content as it is; the rest as it was last drawn.
    DrawItem item;
    platform::PixelRect covered;
    bool contentChanged = true;
};

}  // namespace engine
