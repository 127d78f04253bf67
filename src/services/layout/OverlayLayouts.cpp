/*
 * Builds the overlays for an ad card, the consent form, a consent error and the share sheets. Each
 * is made from a fresh root node that is filled first and gets its Overlay or AdCard component
 * last. ShowDialog supplies the backdrop and centred card that all but the ad card use, and
 * ShowShareSheet puts a title and a close button around the part its caller fills in. Results go
 * back through the callbacks handed in, onEnd for the ad card and onAnswer for the consent form.
 */
#include "services/layout/OverlayLayouts.h"

#include <fmt/core.h>

#include "engine/scene/Template.h"
#include "framework/kit/Kit.h"
#include "framework/toast/KeepInView.h"
#include "platform/Platform.h"
#include "services/standins/AdCard.h"

namespace {

using namespace kit;
using standins::AdCard;
using standins::Overlay;

constexpr int TIP_COUNT = 6;
constexpr float PADDING = 56;
constexpr float DIALOG_WIDTH = 920;
constexpr Vec2 PICTURE_SIZE{440, 330};
constexpr Vec2 PREVIEW_SIZE{760, 720};
constexpr TextLook TITLE_LOOK{.size = Font::DIALOG_TITLE, .bold = true, .wrap = true};
constexpr TextLook NOTE_LOOK{.size = Font::CAPTION, .tone = Tone::SOFT_INK, .wrap = true};

// Takes a node inside the overlay and not the overlay itself, because the buttons are built before
// that component is added to the root.
Action CloseOverlay(Node& within) {
    return Call(within, &Overlay::Close);
}

Node& BuildCard(Node& parent) {
    Node& card = Column(parent, {.gap = GAP, .padding = Insets::All(PADDING)}, "card");
    Layer(card, "face", Tone::CARD, {.radius = PADDING});
    return card;
}

/// Shows a card over a dimmed backdrop, which `fill` completes.
void ShowDialog(std::string name, Overlay::BackKey backKey, const std::function<void(Node& card)>& fill) {
    // The lambda captures by reference, so it has to run before this function returns.
    // ShowPictureShareSheet depends on that too, as it dereferences a pointer that its fill step
    // sets.
    BuildWhole([&] {
        Node& root = Overlay::NewNode(std::move(name));
        Panel(root, "backdrop", Tone::BACKDROP).GetNode().Add<KeepInView>(KeepInView::Kind::Backdrop);
        // The width is fixed at 920, and the height of 0 gives way to that of the content.
        fill(BuildCard(root).Place(Anchor::Center, {}, {DIALOG_WIDTH, 0}).FitHeight());
        root.Add<Overlay>(backKey);
    });
}

void BuildTip(Node& page, int cardNumber) {
    Node& card = BuildCard(page);
    Art(card, "illustrations/hint", {360, 360});
    Words(card, "AD_CARD_HEADING", TITLE_LOOK);
    // The tips repeat after six cards: card 0 shows AD_TIP_1, card 5 AD_TIP_6, and card 6 AD_TIP_1
    // again. Numbers have to be 0 or more, since -1 would ask for AD_TIP_0.
    Words(card, fmt::format("AD_TIP_{}", cardNumber % TIP_COUNT + 1), {.size = Font::SUBHEADING, .wrap = true});
    Space(card, 0);
    Divider(card);
    Words(card, "AD_CARD_NOTE", NOTE_LOOK);
}

// Without a countdown the timer is still built and merely switched off, so no pointer in the view
// is null. Both buttons run the same close action, so nothing here tells which of them was
// pressed.
AdCard::View BuildAdControls(Node& page, bool hasCountdown) {
    Node& timer = Column(page, {.gap = GAP, .padding = {.bottom = GAP}}, "timer").SetActive(hasCountdown);
    Text& countdown = Value(timer, "ad_countdown", {.size = Font::HEADING, .bold = true, .tone = Tone::ON_HERO});
    Slider& progress = Meter(timer, "ad_progress", 20, Tone::COLLECT);
    return {.countdown = &countdown,
            .progress = &progress,
            .skipButton = &kit::Button(page, "AD_CARD_SKIP", CloseOverlay(page),
                                       {.style = ButtonStyle::Raised, .icon = "skip", .name = "ad_skip"}),
            .continueButton = &kit::Button(page, "CONTINUE", CloseOverlay(page),
                                           {.style = ButtonStyle::Collect, .name = "ad_continue"})};
}

/// A button that does something outside the game, and then shows the text of the key that `act` returns.
void BuildDesktopButton(Node& card, std::string_view key, ButtonLook look, std::function<std::string_view()> act) {
    // Made with an empty action, because the handler needs the finished button in order to change
    // its caption.
    engine::Button& button = kit::Button(card, key, {}, look);
    button.onClick.Subscribe(button, [&button, act] { SetKey(*button.Caption(), act()); });
}

void BuildCopyButton(Node& card, std::string_view key, ButtonStyle style, const std::string& text) {
    BuildDesktopButton(card, key, {.style = style, .icon = "copy", .name = "share_copy"}, [text] {
        return Machine().desktop->CopyToClipboard(text) ? "SHARE_SHEET_COPIED" : "SHARE_SHEET_COPY_FAILED";
    });
}

void BuildInsetText(Node& card, std::string name, const std::string& text) {
    Node& box = Column(card, {.padding = Insets::All(GAP)}, "inset");
    Layer(box, "face", Tone::INSET, {.radius = GAP});
    Value(box, std::move(name), {.size = Font::CAPTION, .wrap = true}).SetText(text);
}

void ShowShareSheet(const std::function<void(Node& card)>& fill) {
    ShowDialog("share_sheet", Overlay::BackKey::Closes, [&](Node& card) {
        Words(card, "SHARE_SHEET_TITLE", TITLE_LOOK);
        fill(card);
        kit::Button(card, "CLOSE", CloseOverlay(card), {.style = ButtonStyle::Quiet, .name = "share_close"});
    });
}

}  // namespace

void ShowAdCard(int cardNumber, int seconds, std::function<void(bool watched)> onEnd) {
    BuildWhole([&] {
        Node& root = Overlay::NewNode("ad_card");
        Image& backdrop = Panel(root, "backdrop", Tone::NONE);
        PaintGradient(backdrop, Tone::HERO_LIGHT, Tone::HERO_DEEP);
        backdrop.GetNode().Add<KeepInView>(KeepInView::Kind::Backdrop);
        Node& page = Column(root, {.gap = GAP, .padding = Insets::All(80)}, "page");
        SetKey(Chip(page, "ad_label", "video"), "AD_CARD_LABEL");
        // One spring above the tip and one below share the free height, which keeps the tip in the
        // middle between the label and the controls.
        Spring(page);
        BuildTip(page, cardNumber);
        Spring(page);
        root.Add<AdCard>(BuildAdControls(page, seconds > 0), seconds, std::move(onEnd));
    });
}

void ShowConsentForm(std::function<void(bool personalized)> onAnswer) {
    // With the back key ignored, the form is answered by one of its two buttons, and each of them
    // reports a definite true or false.
    ShowDialog("consent_form", Overlay::BackKey::Ignored, [&](Node& card) {
        const auto answering = [&](bool personalized) {
            // The handler keeps its own copies, because the locals here are gone by the time of a
            // click. It closes the form before passing the answer on, so whatever onAnswer does
            // comes after the call to close.
            return [close = CloseOverlay(card), onAnswer, personalized] {
                close();
                onAnswer(personalized);
            };
        };
        Art(card, "illustrations/privacy", PICTURE_SIZE);
        Words(card, "CONSENT_TITLE", TITLE_LOOK);
        Paragraph(card, "CONSENT_EXPLANATION");
        Space(card, 0);
        kit::Button(card, "CONSENT_ACCEPT", answering(true));
        kit::Button(card, "CONSENT_DECLINE", answering(false), {.style = ButtonStyle::Secondary});
        Words(card, "CONSENT_NOTE", NOTE_LOOK);
    });
}

void ShowConsentError(const std::string& error) {
    ShowDialog("consent_error", Overlay::BackKey::Closes, [&](Node& card) {
        Words(card, "CONSENT_ERROR_TITLE", TITLE_LOOK);
        BuildInsetText(card, "consent_error_text", error);
        kit::Button(card, "CLOSE", CloseOverlay(card), {.name = "consent_error_close"});
    });
}

Image& ShowPictureShareSheet(const std::string& path) {
    Image* preview = nullptr;
    ShowShareSheet([&](Node& card) {
        preview = &Art(card, Sprite(), PREVIEW_SIZE, "share_preview");
        Paragraph(card, "SHARE_SHEET_SAVED");
        BuildInsetText(card, "share_path", path);
        BuildDesktopButton(card, "SHARE_SHEET_OPEN", {.icon = "eye", .name = "share_open"}, [path] {
            // Success sets the button's own key again, which also replaces the failure text of an
            // earlier try.
            return Machine().desktop->OpenFile(path) ? "SHARE_SHEET_OPEN" : "SHARE_SHEET_OPEN_FAILED";
        });
        BuildCopyButton(card, "SHARE_SHEET_COPY_PATH", ButtonStyle::Secondary, path);
    });
    return *preview;
}

void ShowTextShareSheet(const std::string& text) {
    ShowShareSheet([&](Node& card) {
        BuildInsetText(card, "share_text", text);
        BuildCopyButton(card, "SHARE_SHEET_COPY_TEXT", ButtonStyle::Primary, text);
    });
}
