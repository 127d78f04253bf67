/*
 * Builds the currency manager, the popup for a currency that has run out, and the badge that shows
 * an amount. Each builder makes its nodes first and then adds the component that drives them,
 * handing it pointers to those nodes in a View. The badge is separate from BuildCurrencies, so a
 * screen can place one for whichever currency it shows.
 */
#include "progression/currency/layout/CurrencyLayout.h"

#include "framework/kit/Kit.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/CurrencyText.h"
#include "progression/currency/NotEnoughCurrencyPopup.h"

namespace Pellorin {

namespace {

namespace Tone = kit::Tone;

void BuildNotEnoughPopup(kit::Stage& stage) {
    using Offer = NotEnoughCurrencyPopup;
    kit::Dialog dialog(stage, Offer::ID, {.picture = "illustrations/hint"});
    Text& message = kit::Value(dialog.body, "message", {.tone = Tone::SOFT_INK, .wrap = true});

    // Track and circle share one shape so that they line up; the radial fill is what lets the
    // countdown draw the circle bit by bit.
    const Shape ring{.radius = ROUND, .stroke = 10, .fill = {.method = Fill::Method::Radial}};
    Node& counter = kit::FixSize(kit::Panel(dialog.body, "counter", Tone::TRACK, ring).GetNode(), {120, 120});
    // Circle and seconds are children of the counter, so switching the counter off hides all
    // three.
    Image& circle = kit::Panel(counter, "circle", Tone::ACCENT, ring);
    Text& seconds = kit::Value(counter, "seconds_left", {.size = kit::Font::HEADING, .bold = true});

    auto& watch = kit::AdButton(dialog.body, "WATCH_ADS", kit::Call(dialog.root, &Offer::OnRewardAdButtonClick));
    auto& retry = kit::Button(dialog.body, "RETRY_AD", kit::Call(dialog.root, &Offer::OnRetryButtonClick));
    // Comes last because the view needs every node built above.
    dialog.Add<Offer>({.titleText = &dialog.title,
                       .messageText = &message,
                       .picture = dialog.picture,
                       .rewardAdButton = &watch.GetNode(),
                       .retryButton = &retry.GetNode(),
                       .counter = &counter,
                       .counterText = &seconds,
                       .counterCircle = &circle});
}

}  // namespace

void BuildCurrencies(kit::Stage& stage) {
    stage.AddManager<CurrencyManager>("currency_manager");
    BuildNotEnoughPopup(stage);
}

Node& BuildCurrencyBadge(Node& parent, const std::string& currencyId, Vec2 offset) {
    constexpr Vec2 SIZE{65, 46};
    // With the default offset the right edge lies at -22 + 32.5 = 10.5 from the parent's corner.
    // It stays there when CurrencyText widens the pill from 65 to 125, so the growth goes to the
    // left.
    Node& pill = kit::Panel(parent, currencyId + "_badge", Tone::ACCENT, {.radius = ROUND}).GetNode().IgnoreLayout();
    // Centred on `offset`, and widened towards the icon for the refill offer, which stays on screen at the right edge.
    pill.Place(Anchor::TopRight, offset + Vec2{SIZE.x / 2, 0}, SIZE).SetPivot(Anchor::Right);
    // Hidden until CurrencyText finds the amount at zero. It sits left of the centre, and the "+1"
    // moves right to make room.
    Node& video = kit::Icon(pill, "video", 40, Tone::ON_ACCENT).GetNode().SetX(-24).SetActive(false);
    Text& amount =
        kit::Value(pill, currencyId + "_count", {.size = kit::Font::CAPTION, .bold = true, .tone = Tone::ON_ACCENT});
    // displayZeroString keeps its default of true, so these badges offer a refill at zero.
    amount.GetNode().Add<CurrencyText>(
        {.currencyId = currencyId, .uiText = &amount, .zeroImg = &video, .parentImg = &pill});
    return pill;
}

}  // namespace Pellorin
