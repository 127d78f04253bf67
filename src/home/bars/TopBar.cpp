/*
 * Shows and hides the bar's parts by the screen that is switched to. `ScreenManager` drives it
 * through an event, and `inMain`, set at each switch, also decides how the theme callback treats
 * the background. The dot on the daily tasks comes from two sources: the stored day of the last
 * opening and the tasks themselves.
 */
#include "home/bars/TopBar.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "framework/theme/ThemeManager.h"
#include "garden/FlowerManager.h"
#include "platform/Platform.h"
#include "progression/tasks/DailyTaskManager.h"

namespace Pellorin::Sudoku {

namespace {

/// The day of the year on which the tasks were last opened from the bar.
constexpr char TASKS_OPENED_DAY[] = "preDay";

}  // namespace

void TopBar::OnFirstFrame() {
    ScreenManager::Instance()->OnSwitchingScreens.Subscribe(*this, &TopBar::OnSwitchingScreens);
    DailyTaskManager::Instance()->OnRefreshRedPoint.Subscribe(*this, &TopBar::RefreshRedPoint);
    // Puts the bar in its home state without waiting for a first event.
    OnSwitchingScreens("", "main");
    ThemeManager::Instance()->Register(*this);
}

void TopBar::OnSwitchingScreens(const std::string& /*fromScreen*/, const std::string& toScreen) {
    inMain = toScreen == "main";
    const bool inGame = toScreen == "game";
    GetNode().SetActive(inMain || inGame);
    view.backButton->SetActive(inGame || toScreen == "cuplist");
    view.achiveButton->SetActive(false);
    for (Node* shared : {view.settingButton, view.themeButton}) shared->SetActive(inMain || inGame);
    for (Node* homeOnly : {view.gameName, view.dailyTask, view.playerInfo}) homeOnly->SetActive(inMain);
    // Needs the new `inMain`, and must run before the return, so that the game screen gets its
    // solid background back.
    NotifyThemeChanged();
    if (!inMain) return;
    view.level.Refresh();
    ShowFirstLoginOnDay();
}

void TopBar::RefreshRedPoint() {
    view.dailyRedPoint->SetActive(DailyTaskManager::Instance()->HasCompleted());
}

void TopBar::ShowFirstLoginOnDay() {
    if (Machine().preferences.GetInt(TASKS_OPENED_DAY) == Machine().clock.Today().DayOfYear()) return RefreshRedPoint();
    view.dailyRedPoint->SetActive(true);
}

void TopBar::GotoDaily() {
    PopupManager::Instance()->Show("daily_task_popup");
    Machine().preferences.SetInt(TASKS_OPENED_DAY, Machine().clock.Today().DayOfYear());
    // The day must be stored first, since this reads it back: with 44 still stored on day 45, the
    // dot would stay on.
    ShowFirstLoginOnDay();
}

void TopBar::NotifyThemeChanged() {
    const bool seeThrough = inMain && FlowerManager::Instance()->HasShowHome();
    for (Node* background : {view.tobBg, view.tobBgSaveArea}) background->Group().SetAlpha(seeThrough ? 0 : 1);
}

}  // namespace Pellorin::Sudoku
