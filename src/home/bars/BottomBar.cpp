/*
 * Keeps the tab buttons in step with the screen on show. A tap marks its tab and opens the screen,
 * and a switch made elsewhere comes back through OnSwitchingScreens, which finds the tab by screen
 * id. The same handler counts returns from a game to the home screen, and every few of them lead
 * to an ad.
 */
#include "home/bars/BottomBar.h"

#include <algorithm>
#include <array>

#include "framework/GameConst.h"
#include "framework/screen/ScreenManager.h"
#include "home/bars/TabButton.h"
#include "play/PlayCounters.h"
#include "play/daily/DailyManager.h"
#include "progression/achievements/AchievementManager.h"
#include "services/ads/AdClientManager.h"

using namespace Pellorin;
using namespace Pellorin::Sudoku;

namespace {

/// By `BottomBar::Tab`.
constexpr std::array<std::string_view, 4> TAB_SCREENS{"main", "daily", "stats", "achievement"};
constexpr int RETURNS_PER_INTERSTITIAL = 3;

}  // namespace

void BottomBar::OnFirstFrame() {
    for (TabButton* tab : view.tabButtons) tab->AddClickEvent(Bind(*this, &BottomBar::TapButtonAction));
    TapButtonAction(HOME_TAB);
    RefreshRedPoint();
    ScreenManager::Instance()->OnSwitchingScreens.Subscribe(*this, &BottomBar::OnSwitchingScreens);
    AchievementManager::Instance()->OnNewAchieRefreshed.Subscribe(*this, &BottomBar::RefreshRedPoint);
}

void BottomBar::TapButtonAction(int index) {
    UpdateTabButtonState(index);
    // Also guards the lookup below, which does no range check of its own.
    if (index < HOME_TAB || index > ACHIEVEMENT_TAB) return;
    // The daily tab goes through its manager instead of showing the screen by id.
    if (index == DAILY_TAB) return DailyManager::Instance()->ShowDailyChallenge();
    ScreenManager::Instance()->Show(TAB_SCREENS[index]);
    if (index == ACHIEVEMENT_TAB) RefreshRedPoint();
}

int BottomBar::GetScreenIndex(std::string_view screenId) {
    const auto found = std::ranges::find(TAB_SCREENS, screenId);
    // For a screen that has no tab, the result matches no button, so UpdateTabButtonState leaves
    // all of them unselected.
    return found == TAB_SCREENS.end() ? NO_TAB : static_cast<int>(found - TAB_SCREENS.begin());
}

void BottomBar::UpdateTabButtonState(int index) {
    // The position goes up after each comparison, so buttons must be listed in the order of the
    // tabs.
    for (int position = 0; TabButton * tab : view.tabButtons) position++ == index ? tab->Selected() : tab->UnSelected();
}

void BottomBar::OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen) {
    RefreshRedPoint();
    const bool hasBar = toScreen != "game" && toScreen != "flower";
    view.bottomBarBg->SetActive(hasBar);
    // Without a bar, the buttons keep their last state until a screen with one appears.
    if (hasBar) UpdateTabButtonState(GetScreenIndex(toScreen));
    if (fromScreen == "game" && toScreen == "main") CountReturnFromGame();
}

void BottomBar::RefreshRedPoint() {
    view.redPoint->SetActive(AchievementManager::Instance()->NewAchie);
}

void BottomBar::CountReturnFromGame() {
    // Counts first, then tests: from 0, the returns numbered 1 and 2 do nothing, and the third
    // gives 3 % 3 == 0 and starts the ad.
    if (++RunWide<PlayCounters>().mainShowCounter % RETURNS_PER_INTERSTITIAL == 0) StartRoutine(DelayAdCallCo());
}

Routine BottomBar::DelayAdCallCo() {
    co_await GameConst::WaitPoint1;
    // Counting starts afresh only after the wait, so a return made during it is dropped from the
    // count.
    RunWide<PlayCounters>().mainShowCounter = 0;
    AdClientManager::Instance()->ShowVideo();
}
