/*
 * Assembles buttons from a node, its surfaces, an icon and a caption, and makes the node tappable
 * at the end. The captioned variants adjust the look and pass it to one pill builder, while icon
 * buttons draw their own content. Both ways end in the same function, which adds the button
 * component, the feedback and the click action. The tap area is kept at TOUCH_SIZE or more, even
 * where the visible face is smaller.
 */
#include "framework/kit/Buttons.h"

#include <array>

#include "framework/kit/Boxes.h"
#include "framework/kit/PressFeedback.h"
#include "framework/kit/Texts.h"
#include "framework/sound/ButtonSound.h"
#include "framework/toast/KeepInView.h"

namespace kit {

namespace {

// The tones of one style. The table below is indexed by the style's numeric value, so its rows
// must follow the order of `ButtonStyle`.
struct ButtonTones {
    std::string_view face;
    std::string_view ink;
};

/// By `ButtonStyle`.
constexpr std::array<ButtonTones, 5> BUTTON_TONES{{{Tone::ACCENT, Tone::ON_ACCENT},
                                                   {Tone::ACCENT_WASH, Tone::ACCENT_INK},
                                                   {Tone::CARD, Tone::ACCENT_INK},
                                                   {Tone::NONE, Tone::SOFT_INK},
                                                   {Tone::COLLECT, Tone::ON_COLLECT}}};

/// A pill whose face may be lower than the button, which stays large enough to tap.
engine::Button& Pill(Node& parent, std::string_view key, Action action, const ButtonLook& look, float sidePadding) {
    // A style without a row in the table throws std::out_of_range here.
    const ButtonTones tones = BUTTON_TONES.at(static_cast<std::size_t>(look.style));
    const float height = std::max(look.height, TOUCH_SIZE);
    const LinearOptions line{.gap = 16, .padding = Insets::Sides(sidePadding), .justify = Align::Center};
    Node& node = Row(parent, line, look.name.empty() ? NameOfKey(key) : std::string(look.name)).PreferHeight(height);

    if (look.style == ButtonStyle::Raised) Shadow(node, ROUND);
    if (tones.face != Tone::NONE) {
        Node& face = Layer(node, "face", tones.face, {.radius = ROUND}).GetNode();
        // Splits the spare height between top and bottom. If TOUCH_SIZE were 100, a look 84 high
        // would be inset by 8 on each side.
        face.Stretch(Insets::Sides(0, (height - look.height) / 2));
    }
    if (!look.icon.empty()) Icon(node, look.icon, look.fontSize + 10, tones.ink);
    Text& caption = Value(node, "caption", {.size = look.fontSize, .bold = true, .tone = tones.ink});
    // With an empty key the caption is left without one, for the caller to fill.
    if (!key.empty()) SetKey(caption, key);

    engine::Button& button = Tappable(node, std::move(action));
    button.SetCaption(caption);
    return button;
}

}  // namespace

engine::Button& Tappable(Node& node, Action action, TapLook look) {
    auto& button = node.Add<engine::Button>();
    node.Add<KeepInView>();
    AddTapFeedback(button, look);
    // The button owns its own subscription. An empty action subscribes nothing, so a caller can
    // attach to `onClick` later.
    if (action) button.onClick.Subscribe(button, std::move(action));
    return button;
}

void AddTapFeedback(engine::Button& button, TapLook look) {
    button.GetNode().Add<PressFeedback>(button, look.fadesWhenDisabled);
    if (look.clicks) button.GetNode().Add<Pellorin::ButtonSound>("btn-click");
}

engine::Button& Button(Node& parent, std::string_view key, Action action, ButtonLook look) {
    // This style has no face, so the height asked for is replaced by the full touch height; a
    // smaller font is kept, a larger one is capped.
    if (look.style == ButtonStyle::Quiet) {
        look.height = TOUCH_SIZE;
        look.fontSize = std::min(look.fontSize, Font::BODY + 2);
    }
    return Pill(parent, key, std::move(action), look, 40);
}

engine::Button& AdButton(Node& parent, std::string_view key, Action action, std::string_view name) {
    return Button(parent, key, std::move(action), {.style = ButtonStyle::Collect, .icon = "video", .name = name});
}

engine::Button& SmallButton(Node& parent, std::string_view key, Action action, ButtonLook look) {
    // Height and font size are fixed here, whatever the caller's look says; its style, icon and
    // name still count.
    look.height = 84;
    look.fontSize = Font::CAPTION + 4;
    engine::Button& button = Pill(parent, key, std::move(action), look, 20);
    // Replaces the preferred height that the pill set and adds a fixed width, so the caption's
    // length does not change the button's size.
    FixSize(button.GetNode(), {230, TOUCH_SIZE});
    return button;
}

engine::Button& IconButton(Node& parent, std::string name, std::string_view icon, Action action,
                           IconButtonStyle style) {
    Node& node = FixSize(parent.AddChild(std::move(name)), {TOUCH_SIZE, TOUCH_SIZE});
    // The styles change the picture only; the node stays a TOUCH_SIZE square. The raised disc
    // fills that square, the washed one is 88 across.
    switch (style) {
        case IconButtonStyle::Bare: Icon(node, icon, 64); break;
        case IconButtonStyle::Wash: IconDisc(node, icon, 88); break;
        case IconButtonStyle::Raised:
            Shadow(node, ROUND);
            IconDisc(node, icon, TOUCH_SIZE, Tone::INK, Tone::CARD);
            break;
    }
    return Tappable(node, std::move(action));
}

}  // namespace kit
