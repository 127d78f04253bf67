/*
 * Covers the board at once on show and has it built a moment later; hiding cancels a waiting build
 * and empties the board.
 */
#include "progression/achievements/AchievementScreen.h"

#include "progression/achievements/AchievementManager.h"
#include "services/ads/AdClientManager.h"

namespace Pellorin::Sudoku {
namespace {

/// Lets the screen's transition end first.
constexpr float BUILD_DELAY_SECONDS = 0.25f;

}  // namespace

void AchievementScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    AchievementManager& achievements = *AchievementManager::Instance();
    achievements.FadeInImg();
    if (AdClientManager* ads = AdClientManager::Instance()) ads->HideBanner();
    // Showing twice within the delay would otherwise build the board twice.
    pendingBuild.Stop();
    pendingBuild = Invoke(BUILD_DELAY_SECONDS, Bind(achievements, &AchievementManager::SetupData));
}

void AchievementScreen::Hide(bool back, bool immediate) {
    // Comes before the clearing, or a build still waiting could fill the board of a hidden screen.
    pendingBuild.Stop();
    AchievementManager& achievements = *AchievementManager::Instance();
    achievements.ClearBoard();
    achievements.FadeInImg();
    Screen::Hide(back, immediate);
}

}  // namespace Pellorin::Sudoku
