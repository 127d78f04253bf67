#include "progression/currency/layout/CurrencyLayout.h"

#include "framework/kit/Kit.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/CurrencyText.h"

namespace Pellorin {

namespace {

namespace Tone = kit::Tone;

}  // namespace

void BuildCurrencies(kit::Stage& stage) {
    stage.AddManager<CurrencyManager>("currency_manager");
}

Node& BuildCurrencyBadge(Node& parent, const std::string& currencyId, Vec2 offset) {
    Node& pill = kit::Panel(parent, currencyId + "_badge", Tone::ACCENT, {.radius = ROUND}).GetNode().IgnoreLayout();
    pill.Place(Anchor::TopRight, offset, {65, 46}).SetPivot(Anchor::Center);
    Node& video = kit::Icon(pill, "video", 40, Tone::ON_ACCENT).GetNode().SetX(-24).SetActive(false);
    Text& amount =
        kit::Value(pill, currencyId + "_count", {.size = kit::Font::CAPTION, .bold = true, .tone = Tone::ON_ACCENT});
    amount.GetNode().Add<CurrencyText>(
        {.currencyId = currencyId, .uiText = &amount, .zeroImg = &video, .parentImg = &pill});
    return pill;
}

}  // namespace Pellorin
