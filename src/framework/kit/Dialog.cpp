/*
 * Builds a popup's nodes and sets how it opens and closes. The constructor makes the root with its
 * backdrop, then the frame, then picture, title and body as children of the frame, each step
 * needing the one before. `Add` later puts the behaviour on the root and calls `Register`, which
 * configures the popup before handing it to the stage.
 */
#include "framework/kit/Dialog.h"

#include "engine/tween/Ease.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Boxes.h"
#include "framework/kit/Buttons.h"
#include "framework/kit/Rows.h"
#include "framework/kit/Texts.h"
#include "framework/popup/Popup.h"
#include "framework/toast/KeepInView.h"

namespace kit {

namespace {

constexpr float CARD_WIDTH = 920;
constexpr float FRAME_RADIUS = 56;
constexpr float PADDING = 56;
/// Keeps a title clear of the close button, on both sides so that it stays centred.
constexpr float TITLE_INSET = 72;

/// Starts almost at full size: a card that grows from nothing feels slow.
float PopCurve(float t) {
    return Lerp(0.9f, 1.f, Ease::OutBack(t));
}

Node& BuildRoot(Stage& stage, std::string id, const DialogLook& look) {
    Node& root = stage.popups.AddChild(std::move(id));
    const bool isPage = look.style == DialogStyle::Page;
    Node& backdrop = Panel(root, "backdrop", isPage ? Tone::BACKGROUND : Tone::BACKDROP).GetNode().BlockTouches();
    backdrop.Add<KeepInView>(KeepInView::Kind::Backdrop);
    // On a card the backdrop stops touches but has no button, so a tap outside does nothing.
    if (look.style == DialogStyle::Sheet && look.closesOnBack) {
        backdrop.Add<engine::Button>().onClick.Subscribe(backdrop, ClosePopup(root, true));
    }
    return root;
}

Node& BuildFrame(Node& root, const DialogLook& look) {
    if (look.style == DialogStyle::Page) return Column(root, {}, "frame");

    // Touches on the card stop here; on a sheet they would otherwise reach the backdrop's button
    // and close it.
    Node& frame = Column(root, {.gap = GAP, .padding = Insets::All(PADDING)}, "frame").BlockTouches();
    Node& face = Layer(frame, "face", Tone::CARD, {.radius = FRAME_RADIUS}).GetNode();
    if (look.style == DialogStyle::Sheet) {
        frame.DockBottom(look.height);
        // The face reaches 56 below the frame, so a sheet's rounded lower corners fall past the
        // edge it is docked to.
        face.Stretch({.bottom = -FRAME_RADIUS});
    } else {
        frame.Place(Anchor::Center, {}, {CARD_WIDTH, look.height});
    }
    return look.height > 0 ? frame : frame.FitHeight();
}

Text& BuildTitle(Node& frame, const DialogLook& look) {
    // An empty action means that neither the header's arrow nor the close button is built, so
    // `OnCloseButton` needs a look with `closesOnBack`.
    const Action close = look.closesOnBack ? ClosePopup(frame, true) : Action();
    if (look.style == DialogStyle::Page) return *Header(frame, look.title, close, "close").title;

    if (close) {
        Node& button = IconButton(frame, "close", "close", close).GetNode().IgnoreLayout();
        button.Place(Anchor::TopRight, {-24, look.picture ? -24.f : -38.f}, {TOUCH_SIZE, TOUCH_SIZE});
        Paint(*button.GetInChildren<Image>(), Tone::SOFT_INK);
    }
    // With a picture the title stands below it, clear of the button, and gets the full width.
    Node& line = Column(frame, {.padding = Insets::Sides(close && !look.picture ? TITLE_INSET : 0)}, "title_line");
    Text& title = Value(line, "title", {.size = Font::DIALOG_TITLE, .bold = true, .wrap = true});
    title.GetNode().Add<KeepInView>(KeepInView::Kind::Reading);
    if (!look.title.empty()) SetKey(title, look.title);
    return title;
}

Node& BuildBody(Node& frame, const DialogLook& look) {
    // A page's frame has no padding, so its body brings margins; cards and sheets are already
    // padded by their frame.
    const Insets padding = look.style == DialogStyle::Page ? Insets{MARGIN, MARGIN, 0, MARGIN} : Insets{};
    return Column(frame, {.gap = GAP, .padding = padding}, "body").Flex();
}

}  // namespace

Dialog::Dialog(Stage& stage, std::string id, const DialogLook& look)
    : root(BuildRoot(stage, std::move(id), look)),
      frame(BuildFrame(root, look)),
      picture(look.picture ? &Art(frame, look.picture, {440, 330}, "picture") : nullptr),
      title(BuildTitle(frame, look)),
      body(BuildBody(frame, look)),
      stage(stage),
      style(look.style),
      closesOnBack(look.closesOnBack) {}

void Dialog::OnCloseButton(Action action) {
    auto& button = *frame.Find("close")->Get<engine::Button>();
    // The button is the subscriber in both calls, so a later call replaces the action set here
    // instead of adding a second.
    button.onClick.Unsubscribe(button);
    button.onClick.Subscribe(button, std::move(action));
}

void Dialog::Register(Pellorin::Popup& popup) {
    using AnimType = Pellorin::Popup::AnimType;
    const bool pops = style == DialogStyle::Card;
    popup.Configure({.canAndroidBackClosePopup = closesOnBack,
                     .animDuration = pops ? 0.22f : 0.14f,
                     .animType = pops ? AnimType::Zoom : AnimType::Fade,
                     .animCurve = PopCurve,
                     .animContainer = &frame});
    stage.Register(popup);
}

}  // namespace kit
