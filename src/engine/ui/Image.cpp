/*
 * Shows either a shape or a picture, held as the graphic's content. The setters compare before
 * they call EditContent, because that call alone causes a redraw.
 */
#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

inline namespace engine {

Image::Image(Shape shape, Color color) : Graphic(shape, color) {}

Image::Image(Picture picture, Color color) : Graphic(std::move(picture), color) {}

void Image::SetShape(Shape shape) {
    if (!GetShape() || *GetShape() != shape) EditContent() = shape;
}

void Image::SetPicture(Picture picture) {
    if (!GetPicture() || *GetPicture() != picture) EditContent() = std::move(picture);
}

Sprite Image::GetSprite() const {
    return GetPicture() ? GetPicture()->sprite : Sprite();
}

void Image::SetSprite(Sprite sprite) {
    // A shape gives way to a new picture with default settings, while an existing picture below
    // keeps its other settings.
    if (!GetPicture()) return SetPicture({.sprite = std::move(sprite)});
    if (GetPicture()->sprite != sprite) std::get<Picture>(EditContent()).sprite = std::move(sprite);
}

void Image::SetNativeSize() {
    const Sprite sprite = GetSprite();
    if (!sprite) return;
    Node& node = GetNode();
    // Size may differ from the size delta, so only the shortfall is added: a delta of 20, a size
    // of 120 and a natural size of 200 give a delta of 100.
    node.SetSizeDelta(node.SizeDelta() + Engine::Current().GetRenderer().NaturalSize(sprite) - node.Size());
}

float Image::FillAmount() const {
    if (const Shape* shape = GetShape()) return shape->fill.amount;
    const Picture* picture = GetPicture();
    return picture ? picture->fill.amount : 1;
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (amount == FillAmount()) return;
    (GetShape() ? std::get<Shape>(EditContent()).fill : std::get<Picture>(EditContent()).fill).amount = amount;
}

}  // namespace engine
