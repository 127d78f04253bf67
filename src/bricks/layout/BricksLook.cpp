/*
 * Builds the small pieces of the bricks screen by adding nodes under a parent and returning the
 * component or node that the caller goes on to configure. The kit is asked for Tone::NONE
 * throughout, which leaves the colour either to a SetThemeColor placed beside the graphic or to a
 * plain SetColor. The pieces that can be pressed end in Tappable, which adds the press feedback
 * and then the caller's action.
 */
#include "bricks/layout/BricksLook.h"

#include "bricks/widgets/PlaySfx.h"
#include "framework/kit/Kit.h"

namespace Pellorin::Bricks::look {

namespace {

/// The wash behind a round button: the theme's text colour, faint.
constexpr float WASH_ALPHA = 0.1f;
constexpr float PILL_HEIGHT = 124;

}  // namespace

Image& ThemedShape(Node& parent, std::string name, ColorType type, Shape shape, int index) {
    Node& node = parent.AddChild(std::move(name));
    Image& image = node.Add<Image>(shape);
    node.Add<SetThemeColor>(SetThemeColor::View{.colorType = type, .index = index});
    return image;
}

// With `themed` false no SetThemeColor is added, so a colour that the caller sets has no theme
// component beside it.
Text& ThemedText(Node& parent, std::string name, float size, bool bold, bool themed) {
    Text& text = kit::Value(parent, std::move(name), {.size = size, .bold = bold, .tone = kit::Tone::NONE});
    if (themed) text.GetNode().Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Text});
    return text;
}

Image& ThemedIcon(Node& parent, std::string_view icon, float size, ColorType type, int index) {
    Image& image = kit::Icon(parent, icon, size, kit::Tone::NONE);
    image.GetNode().Add<SetThemeColor>(SetThemeColor::View{.colorType = type, .index = index});
    return image;
}

// The feedback is subscribed first and the action second. An empty action is not subscribed at
// all, and the caller can still add a handler through the returned button.
engine::Button& Tappable(Node& node, Action action) {
    auto& button = node.Add<engine::Button>();
    AddTapFeedback(button);
    if (action) button.onClick.Subscribe(button, std::move(action));
    return button;
}

void AddTapFeedback(engine::Button& button) {
    // The kit's own click is switched off because the PlaySfx below makes the sound; with both,
    // one tap would click twice.
    kit::AddTapFeedback(button, {.clicks = false});
    auto& click = button.GetNode().Add<PlaySfx>(PlaySfx::View{.clip = "btn-click", .playOnAwake = false});
    // The sound component is the subscriber as well as what the lambda holds by reference, so the
    // reference belongs to the same node as the button.
    button.onClick.Subscribe(click, [&click] { click.PlayAt(1); });
}

engine::Button& RoundButton(Node& parent, std::string name, std::string_view icon, Action action) {
    Node& button = parent.AddChild(std::move(name));
    kit::FixSize(button, {kit::TOUCH_SIZE + 10, kit::TOUCH_SIZE + 10});
    Node& disc = button.AddChild("disc");
    disc.Add<Image>(Shape{.radius = ROUND}, Color::White().WithAlpha(WASH_ALPHA));
    // The theme supplies the colour only: with `setAlpha` left on, it would replace the faint
    // WASH_ALPHA given to the disc above.
    disc.Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Text, .setAlpha = false});
    ThemedIcon(button, icon, 60);
    return Tappable(button, std::move(action));
}

engine::Button& Pill(Node& parent, std::string name, std::string_view key, std::string_view icon, Action action,
                     bool quiet) {
    Node& button = parent.AddChild(std::move(name)).PreferHeight(PILL_HEIGHT);
    const auto themed = [](Graphic& graphic) {
        graphic.GetNode().Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Button});
    };
    // A stroke of 0 gives the filled face and 5 the outlined one. The face is themed in both
    // cases; only the icon and caption switch, to white on a filled pill and to the theme's colour
    // on a quiet one.
    themed(kit::Layer(button, "face", kit::Tone::NONE, {.radius = ROUND, .stroke = quiet ? 5.f : 0.f}));
    button.Add<RowLayout>(LinearOptions{.gap = 18, .padding = Insets::Sides(40), .justify = Align::Center});
    if (!icon.empty()) {
        Image& picture = kit::Icon(button, icon, 56, kit::Tone::NONE);
        quiet ? themed(picture) : picture.SetColor(Color::White());
    }
    Text& caption =
        kit::Value(button, "caption", {.size = kit::Font::HEADING - 4, .bold = true, .tone = kit::Tone::NONE});
    quiet ? themed(caption) : caption.SetColor(Color::White());
    caption.GetNode().Hug();
    // Without a key the caption stays as it was made, for a caller that sets the text itself.
    if (!key.empty()) kit::SetKey(caption, key);
    return Tappable(button, std::move(action));
}

Node& Card(Node& parent, std::string name, float width) {
    Node& card = parent.AddChild(std::move(name));
    // The height of 0 is only a starting value: FitHeight takes the real one from what the column
    // below comes to hold.
    card.Place(Anchor::Center, {0, 0}, {width, 0}).FitHeight();
    kit::Shadow(card);
    kit::Layer(card, "face", kit::Tone::NONE, {.radius = kit::CARD_RADIUS}).SetColor(Color::White());
    card.Add<ColumnLayout>(LinearOptions{.gap = kit::GAP, .padding = Insets::All(kit::MARGIN)});
    return card;
}

Image& Backdrop(Node& parent) {
    Node& node = parent.AddChild("backdrop");
    node.BlockTouches();
    return node.Add<Image>(Shape{}, BACKDROP);
}

Text& CardWords(Node& parent, std::string_view key, float size, bool bold, Color color) {
    Text& text = kit::Words(parent, key, {.size = size, .bold = bold, .tone = kit::Tone::NONE, .wrap = true});
    text.SetColor(color);
    return text;
}

}  // namespace Pellorin::Bricks::look
