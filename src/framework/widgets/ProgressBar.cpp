/*
 * Sizes a bar within its track, either by a value held back until the end of a frame or by a tween
 * that starts from a value shown at once. Both ways end in the same method, which changes the
 * width and keeps the height.
 */
#include "framework/widgets/ProgressBar.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Pellorin {

void ProgressBar::SetProgress(float progress) {
    setOnUpdate = true;
    setProgress = progress;
    StartRoutine(ApplyAtEndOfFrame());
}

void ProgressBar::SetProgressAnimated(float from, float to, float duration, float delay) {
    Tween::KillAll(*view.bar);
    // Drops a value still waiting, which would otherwise overwrite the animation's start at the
    // end of the frame.
    setOnUpdate = false;
    Show(from);
    Tween::Value(*view.bar, from, to, duration, Bind(*this, &ProgressBar::Show)).SetEase(Ease::Linear).SetDelay(delay);
}

float ProgressBar::GetBarWidth(float progress) const {
    // With a minimum of 60 and a track of 300, a progress of 0.5 gives 180.
    return Lerp(view.minSize, view.barFillArea->Size().x, progress);
}

void ProgressBar::OnEnable() {
    if (setOnUpdate) StartRoutine(ApplyAtEndOfFrame());
}

Routine ProgressBar::ApplyAtEndOfFrame() {
    co_await EndOfFrame();
    // Clearing the flag here lets several routines started in one frame apply the value once.
    if (std::exchange(setOnUpdate, false)) Show(setProgress);
}

void ProgressBar::Show(float progress) {
    view.bar->SetSizeDelta({GetBarWidth(progress), view.bar->SizeDelta().y});
}

}  // namespace Pellorin
