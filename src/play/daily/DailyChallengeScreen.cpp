/*
 * Opens the daily challenge screen, hides the banner and plays the star animation after a short
 * delay when one is due.
 */
#include "play/daily/DailyChallengeScreen.h"

#include "play/daily/DailyManager.h"
#include "services/ads/AdClientManager.h"

namespace Pellorin::Sudoku {

namespace {

constexpr float STAR_DELAY = 0.25f;

}  // namespace

void DailyChallengeScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    DailyManager& daily = *DailyManager::Instance();
    if (daily.CheckCompletedAnimation()) {
        Invoke(STAR_DELAY, [this] { PlayStarAnimation(); });
    } else if (back) {
        // Runs only on a return without a star due, so it does not compete with the animation.
        daily.BackHandler();
    }
    AdClientManager::Instance()->HideBanner();
}

void DailyChallengeScreen::PlayStarAnimation() {
    DailyManager::Instance()->PlayAtartAnimation(view.starTemplate, *view.titleImage);
}

}  // namespace Pellorin::Sudoku
