/*
 * Reveals the help picture step by step on the first showing and shows it complete on later ones.
 * A stored flag decides which; the first time, a routine moves the cover and fades in the
 * captions, and hiding the popup stops it.
 */
#include "garden/book/FlowerHowToPlayPopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view SEEN_KEY = "FlowerHelpFirstShow";
/// The share of the picture that each step reveals, from its top.
constexpr std::array<float, 4> STEP_ENDS{0.17f, 0.37f, 0.77f, 1};
constexpr float FIRST_WAIT = 0.75f;
constexpr float STEP_WAIT = 1.5f;
constexpr float STEP_SECONDS = 0.2f;

}  // namespace

void FlowerHowToPlayPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    platform::Preferences& preferences = Machine().preferences;
    if (preferences.GetInt(SEEN_KEY) != 0) {
        SetFill(1);
        for (CanvasGroup* step : view.steps) step->SetAlpha(1);
        return;
    }
    // Stored before the reveal starts, so closing the popup halfway still counts as having seen
    // it.
    preferences.SetInt(SEEN_KEY, 1);
    SetFill(0);
    for (CanvasGroup* step : view.steps) step->SetAlpha(0);
    routine = StartRoutine(Reveal());
}

void FlowerHowToPlayPopup::OnHiding() {
    Popup::OnHiding();
    routine.Stop();
}

Routine FlowerHowToPlayPopup::Reveal() {
    float fill = 0;
    co_await Seconds(FIRST_WAIT);
    for (std::size_t step = 0; step < STEP_ENDS.size(); ++step) {
        // The steps start about 0.75, 2.25, 3.75 and 5.25 seconds after the routine does, since
        // the tweens are not awaited.
        if (step > 0) co_await Seconds(STEP_WAIT);
        Tween::Value(*view.cover, fill, STEP_ENDS[step], STEP_SECONDS, Bind(*this, &FlowerHowToPlayPopup::SetFill));
        if (step < view.steps.size()) Tween::Fade(*view.steps[step], 1, STEP_SECONDS);
        fill = STEP_ENDS[step];
    }
}

void FlowerHowToPlayPopup::SetFill(float amount) {
    // At 0.37 the cover's upper anchor is 0.63; at 1 the cover has no height left.
    view.cover->SetAnchors({0, 0}, {1, 1 - amount});
}
