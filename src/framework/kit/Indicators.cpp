/*
 * Builds small state displays from panels, rows and texts, and wires those that follow a widget. A
 * switch row and page dots subscribe to their toggle or paged view and repaint themselves from its
 * events. Tabs do not track a selection: the caller reports it through `ShowSelected`. Badges,
 * chips and meters return the text or slider through which their content is set.
 */
#include "framework/kit/Indicators.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/PagedView.h"
#include "engine/widgets/ParticleEffect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "framework/kit/Boxes.h"
#include "framework/kit/Buttons.h"
#include "framework/kit/Rows.h"
#include "framework/kit/Texts.h"
#include "framework/toast/KeepInView.h"

namespace kit {

namespace {

// The node leaves the parent's layout, so it takes no slot in a row or column. With the pivot at
// its centre, a badge that widens grows to both sides of the same point.
Node& PinToCorner(Node& node, Vec2 offset, Vec2 size) {
    return node.IgnoreLayout().Place(Anchor::TopRight, offset, size).SetPivot(Anchor::Center);
}

Node& PillRow(Node& parent, std::string name, std::string_view tone, float sidePadding) {
    Node& pill = Panel(parent, std::move(name), tone, {.radius = ROUND}).GetNode();
    pill.Add<RowLayout>(LinearOptions{.gap = 10, .padding = Insets::Sides(sidePadding), .justify = Align::Center});
    return pill;
}

void ShowSwitch(Image& track, Node& knob, bool isOn) {
    constexpr float SLIDE_SECONDS = 0.12f;
    // The knob's place is measured from the track's centre: (124 - 72) / 2 gives 26 to the right
    // for on and 26 to the left for off.
    const Vec2 place{(SWITCH_SIZE.x - SWITCH_SIZE.y) / (isOn ? 2.f : -2.f), 0};
    Paint(track, isOn ? Tone::ACCENT : Tone::TRACK);
    // Ends a slide still under way, so that two quick flips do not leave two tweens pulling the
    // knob.
    Tween::KillAll(knob);
    // A knob that nobody sees is put in place at once, so the row does not open with a slide.
    if (knob.IsVisible()) {
        Tween::Move(knob, place, SLIDE_SECONDS);
    } else {
        knob.SetPosition(place);
    }
}

}  // namespace

Node& RedDot(Node& parent, Vec2 offset) {
    return PinToCorner(Panel(parent, "red_dot", Tone::ALERT, {.radius = ROUND}).GetNode(), offset, {28, 28});
}

Text& Badge(Node& parent, std::string name, Vec2 offset, std::string_view tone, std::string_view inkTone) {
    // Starts as a 46 by 46 circle and widens with its text. For the name "gifts" the pill is
    // "gifts_badge" and the text "gifts"; the name is moved from only in the next line, after this
    // use.
    Node& pill = PinToCorner(PillRow(parent, name + "_badge", tone, 14), offset, {46, 46}).FitWidth();
    return Value(pill, std::move(name), {.size = Font::CAPTION, .bold = true, .tone = inkTone});
}

Text& Chip(Node& parent, std::string name, std::string_view icon, std::string_view tone, std::string_view inkTone) {
    Node& pill = PillRow(parent, name + "_chip", tone, 26).PreferHeight(64).Hug();
    if (!icon.empty()) Icon(pill, icon, 38, inkTone);
    return Value(pill, std::move(name), {.size = Font::CAPTION + 2, .bold = true, .tone = inkTone});
}

Slider& Meter(Node& parent, std::string name, float height, std::string_view tone) {
    Node& track = Panel(parent, std::move(name), Tone::TRACK, {.radius = ROUND}).GetNode().PreferHeight(height);
    Node& fill = Panel(track, "fill", tone, {.radius = ROUND}).GetNode();
    // The meter is for display: touches do not move it, and the slider's value drives the fill.
    return track.Add<Slider>({.fill = &fill, .interactable = false});
}

Toggle& SwitchRow(Node& parent, std::string_view icon, std::string_view key, std::string_view explanationKey) {
    Node& row = ListRow(parent, NameOfKey(key), icon, key, explanationKey);
    Image& track = Panel(row, "track", Tone::TRACK, {.radius = ROUND});
    Node& knob = Panel(FixSize(track.GetNode(), SWITCH_SIZE), "knob", Tone::NONE, {.radius = ROUND}).GetNode();
    // Starts at -26, the same off position that `ShowSwitch` computes. The knob is 72 - 16 = 56
    // wide, which leaves 8 free around it at either end of the track.
    knob.Place(Anchor::Center, {(SWITCH_SIZE.y - SWITCH_SIZE.x) / 2, 0}, {SWITCH_SIZE.y - 16, SWITCH_SIZE.y - 16});

    auto& toggle = row.Add<Toggle>();
    row.Add<KeepInView>();
    AddTapFeedback(toggle);
    // The captured names are references to parts of the node tree, not to locals, so the handler
    // stays valid after this function returns.
    toggle.onStateChanged.Subscribe(knob, [&] { ShowSwitch(track, knob, toggle.IsOn()); });
    return toggle;
}

Node& TabStrip(Node& parent, std::string name) {
    Node& strip = Panel(parent, std::move(name), Tone::ACCENT_WASH, {.radius = ROUND}).GetNode();
    strip.PreferHeight(TOUCH_SIZE).Add<RowLayout>();
    return strip;
}

TabParts Tab(Node& strip, std::string name, std::string_view key, Action action) {
    Node& node = strip.AddChild(std::move(name)).Flex();
    Image& face = Layer(node, "face", Tone::NONE, {.radius = ROUND});
    face.GetNode().Stretch(Insets::All(8));
    Text& caption = Value(node, "caption", {.bold = true});
    caption.GetNode().Stretch(Insets::Sides(20));
    if (!key.empty()) SetKey(caption, key);

    // Without the fade, a tab whose button is disabled, for instance while it is selected, keeps
    // its full strength.
    const TabParts tab{&Tappable(node, std::move(action), {.fadesWhenDisabled = false}), &face, &caption};
    // A new tab starts unselected, so the caller has to mark the current one.
    ShowSelected(tab, false);
    return tab;
}

void ShowSelected(const TabParts& tab, bool selected) {
    // An unselected face takes the tone of the strip itself, so it is repainted rather than
    // hidden.
    Paint(*tab.face, selected ? "tab_button_selected" : Tone::ACCENT_WASH);
    Paint(*tab.caption, selected ? "tab_text_selected" : "tab_text_unselected");
}

Node& PageDots(Node& parent, PagedView& pages) {
    Node& row = Row(parent, {.gap = 16, .justify = Align::Center}, "page_dots").PreferHeight(40);
    // The pages are counted once, here; pages added later get no dot.
    for (int page = 0; page < pages.PageCount(); ++page) {
        Image& dot = Panel(row, "dot", Tone::TRACK, {.radius = ROUND});
        // The page number is captured by value, as the loop changes it; the dot is a reference to
        // a component that outlives the loop.
        const auto show = [&dot, page](int current) {
            Paint(dot, page == current ? Tone::ACCENT : Tone::TRACK);
            // The current dot stretches to 44 and the others are 18 wide. With three pages and
            // gaps of 16 the dots take 44 + 18 + 18 + 32 = 112 whichever page is current, so the
            // group keeps its width.
            dot.GetNode().Prefer(page == current ? 44 : 18, 18);
        };
        // Shows the starting page directly; the subscription takes care of later changes.
        show(pages.CurrentPage());
        pages.onPageChanged.Subscribe(dot, show);
    }
    return row;
}

ParticleEffect& Confetti(Node& parent) {
    Node& node = parent.AddChild("confetti").IgnoreLayout();
    return node.Add<ParticleEffect>({.sprites = {"particles/confetti", "particles/star", "particles/dot"},
                                     .colors = {Color::Hex(0xfea835), Color::Hex(0xff6b8b), Color::Hex(0x4f9dff),
                                                Color::Hex(0x4cd08a), Color::Hex(0xa583ff)},
                                     .count = 48,
                                     .lifetime = {1.1f, 1.8f},
                                     .speed = {500, 1500},
                                     .spread = 150,
                                     .gravity = 1300,
                                     .drag = 1.8f,
                                     .spin = {-360, 360},
                                     .size = {26, 44},
                                     .playOnEnable = true});
}

Image& Rays(Node& parent, float size) {
    Image& rays = Art(parent, "illustrations/rays", {size, size}, "rays");
    rays.GetNode().IgnoreLayout();
    // Set directly instead of through `Paint`, so this colour is not tied to a theme item.
    rays.SetColor(Color::Hex(0xffd36b));
    return rays;
}

}  // namespace kit
