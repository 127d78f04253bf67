/*
 * Builds the kit's containers and surfaces by adding a named child to the parent and giving it a
 * layout or an image. Larger pieces are made from smaller ones: a card is a shadow layer and a
 * face layer, a disc is a panel with an icon in it. Children added later are drawn over earlier
 * ones, so the order of calls matters.
 */
#include "framework/kit/Boxes.h"

#include "engine/widgets/ScrollView.h"

namespace kit {

namespace {

template <class LayoutType, class Options>
Node& Container(Node& parent, std::string name, Options options) {
    return parent.AddChild(std::move(name)).Add<LayoutType>(options).GetNode();
}

}  // namespace

Node& Row(Node& parent, LinearOptions options, std::string name) {
    return Container<RowLayout>(parent, std::move(name), options);
}

Node& Column(Node& parent, LinearOptions options, std::string name) {
    return Container<ColumnLayout>(parent, std::move(name), options);
}

Node& Grid(Node& parent, GridOptions options, std::string name) {
    return Container<GridLayout>(parent, std::move(name), options);
}

Node& Spring(Node& parent, float share) {
    return parent.AddChild("spring").Flex(share);
}

// The parent's layout decides the axis, so it must be added before the space is. Any parent
// without a `RowLayout` gets a height.
Node& Space(Node& parent, float length) {
    Node& space = parent.AddChild("space");
    return parent.Get<RowLayout>() ? space.PreferWidth(length) : space.PreferHeight(length);
}

Node& ScrollColumn(Node& parent, LinearOptions options, std::string name) {
    Node& viewport = parent.AddChild(std::move(name)).Flex();
    // The content hangs from the viewport's top and grows with its children, so it can become
    // taller than the viewport and scroll.
    Node& content = Column(viewport, options, "content").DockTop(0).FitHeight();
    viewport.Add<ScrollView>({.content = &content});
    return content;
}

Image& Panel(Node& parent, std::string name, std::string_view tone, Shape shape) {
    Image& image = parent.AddChild(std::move(name)).Add<Image>(shape);
    Paint(image, tone);
    return image;
}

Image& Layer(Node& parent, std::string name, std::string_view tone, Shape shape) {
    Image& image = Panel(parent, std::move(name), tone, shape);
    // Without this a row or column would give the layer a slot of its own beside the real
    // children.
    image.GetNode().IgnoreLayout();
    return image;
}

Image& Shadow(Node& parent, float radius) {
    Image& shadow = Layer(parent, "shadow", Tone::SHADOW, {.radius = radius, .blur = 12});
    // Shifts the shadow downwards: it starts 8 below the card's top and, through the negative
    // inset, reaches 6 past its bottom.
    shadow.GetNode().Stretch({.left = 2, .right = 2, .top = 8, .bottom = -6});
    return shadow;
}

Node& Card(Node& parent, std::string name, float radius) {
    Node& card = parent.AddChild(std::move(name));
    // Comes before the face, which must cover it.
    Shadow(card, radius);
    Layer(card, "face", Tone::CARD, {.radius = radius});
    return card;
}

Node& HeroCard(Node& parent, std::string name, float radius) {
    Node& card = parent.AddChild(std::move(name));
    Shadow(card, radius);
    Image& face = Layer(card, "face", Tone::NONE, {.radius = radius, .gradientDirection = {1, -1}});
    PaintGradient(face, Tone::HERO_LIGHT, Tone::HERO_DEEP);
    return card;
}

Image& Divider(Node& parent) {
    Image& line = Panel(parent, "divider", Tone::LINE);
    line.GetNode().PreferHeight(2);
    return line;
}

Node& FixSize(Node& node, Vec2 size) {
    // The preferred size serves a parent with a layout, the placement one without.
    return node.Prefer(size.x, size.y).Place(Anchor::Center, {}, size);
}

Image& Icon(Node& parent, std::string_view icon, float size, std::string_view tone) {
    Image& image = Art(parent, "icons/" + std::string(icon), {size, size}, "icon");
    Paint(image, tone);
    return image;
}

Image& IconDisc(Node& parent, std::string_view icon, float size, std::string_view tone, std::string_view discTone) {
    Node& disc = FixSize(Panel(parent, "disc", discTone, {.radius = ROUND}).GetNode(), {size, size});
    // Rounds half the icon's size and doubles it, so the result is an even whole number: 96 gives
    // 26.88, then 27, then 54.
    return Icon(disc, icon, std::round(size * 0.28f) * 2, tone);
}

Image& Art(Node& parent, Sprite sprite, Vec2 size, std::string name) {
    return FixSize(parent.AddChild(std::move(name)), size).Add<Image>(Picture{.sprite = std::move(sprite)});
}

}  // namespace kit
