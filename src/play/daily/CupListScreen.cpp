/*
 * Rebuilds the list whenever the screen is shown: `Show` hides the container and starts a routine
 * that replaces the rows, scrolls to the top and fades them in.
 */
#include "play/daily/CupListScreen.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "platform/Platform.h"
#include "play/daily/CupYearItem.h"
#include "play/daily/DailyManager.h"

namespace Pellorin::Sudoku {

namespace {

constexpr float STEP_TIME = 0.05f;

}  // namespace

void CupListScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    // A fade still running would overwrite the zero alpha set next.
    Tween::KillAll(view.container->Group());
    view.container->Group().SetAlpha(0);
    curYear = Machine().clock.Today().year;
    // Stops a rebuild left over from an earlier showing.
    StopAllRoutines();
    StartRoutine(RebuildAndReveal());
}

Routine CupListScreen::RebuildAndReveal() {
    co_await Seconds(STEP_TIME);
    resetCupStatus();
    co_await Seconds(STEP_TIME);
    view.container->GetInParent<ScrollView>()->ScrollToTop();
    co_await EndOfFrame();
    Tween::Fade(view.container->Group(), 1, STEP_TIME);
}

void CupListScreen::resetCupStatus() {
    view.container->DestroyChildren();
    const int curMonth = Machine().clock.Today().month;
    // Newest year first; the first year is included.
    for (int year = curYear; year >= DailyManager::FIRST_YEAR; --year) {
        Instantiate(view.yearItemTemplate, *view.container).Setup(year, curYear, curMonth);
    }
}

}  // namespace Pellorin::Sudoku
