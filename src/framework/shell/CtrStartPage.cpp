/*
 * Runs the launch page as one routine, whose waits keep the fade in, the fade out and the scene
 * load in order.
 */
#include "framework/shell/CtrStartPage.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Edition.h"
#include "framework/tween/UIAnimation.h"

using Pellorin::UIAnimation;

namespace {

constexpr float FADE_IN_SECONDS = 0.3f;
/// Includes the fade in.
constexpr float SHOW_SECONDS = 1.5f;
constexpr float FADE_OUT_SECONDS = 0.25f;

}  // namespace

void CtrStartPage::OnFirstFrame() {
    const bool killer = IsKillerEdition();
    view.gameIcon->SetActive(!killer);
    view.gameIconKiller->SetActive(killer);
    StartRoutine(FadeCo());
}

// The fade in ends at 0.3 s, the fade out starts at 1.5 s, and "Main" is loaded at 1.75 s.
Routine CtrStartPage::FadeCo() {
    view.canvasGroup->SetAlpha(0);
    UIAnimation::Alpha(*view.canvasGroup, 1, FADE_IN_SECONDS).Play();
    co_await Seconds(SHOW_SECONDS);
    UIAnimation::Alpha(*view.canvasGroup, 0, FADE_OUT_SECONDS).Play();
    co_await Seconds(FADE_OUT_SECONDS);
    Engine::Current().LoadScene("Main");
}
