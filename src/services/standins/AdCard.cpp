/*
 * Counts an ad's seconds in unscaled time, because an overlay holds game time, and swaps the skip
 * button for the continue button once they are over.
 */
#include "services/standins/AdCard.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/Localize.h"

namespace standins {

void AdCard::OnUpdate() {
    if (IsWatched()) return;
    elapsed += Time::UnscaledDelta();
    Engine::Current().KeepAwake();
    Refresh();
}

void AdCard::Refresh() {
    const bool watched = IsWatched();
    // Rounded up: of 5 seconds with 0.2 elapsed, 5 are still shown, and 0 does not appear before
    // the end.
    const int secondsLeft = static_cast<int>(std::ceil(seconds - elapsed));
    view.countdown->SetText(watched ? Localize("AD_CARD_EARNED") : Localize("AD_CARD_COUNTDOWN", secondsLeft));
    // A card of 0 seconds is watched from the start, so it never gets to the division.
    view.progress->SetValue(watched ? 1 : elapsed / seconds);
    view.skipButton->SetActive(!watched);
    view.continueButton->SetActive(watched);
}

}  // namespace standins
