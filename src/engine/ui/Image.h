#pragma once

#include "engine/ui/Graphic.h"

inline namespace engine {

/// A shape or a picture, multiplied by its colour.
class Image final : public Graphic {
public:
    explicit Image(Shape shape = {}, Color color = Color::White());
    explicit Image(Picture picture, Color color = Color::White());

    /// Null when the image shows the other kind.
    const Shape* GetShape() const { return std::get_if<Shape>(&Content()); }
    const Picture* GetPicture() const { return std::get_if<Picture>(&Content()); }
    void SetShape(Shape shape);
    void SetPicture(Picture picture);

    Sprite GetSprite() const;
    /// Keeps how the picture is fitted. An empty sprite shows nothing.
    void SetSprite(Sprite sprite);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

    float FillAmount() const;
    void SetFillAmount(float amount);
};

}  // namespace engine
