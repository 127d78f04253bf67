#include "home/bars/TopBar.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "framework/theme/ThemeManager.h"
#include "platform/Platform.h"

namespace Pellorin::Sudoku {

namespace {

/// The day of the year on which the tasks were last opened from the bar.
constexpr char TASKS_OPENED_DAY[] = "preDay";

}  // namespace

void TopBar::OnFirstFrame() {
    ScreenManager::Instance()->OnSwitchingScreens.Subscribe(*this, &TopBar::OnSwitchingScreens);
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
    NotifyThemeChanged();
    if (!inMain) return;
    view.level.Refresh();
    ShowFirstLoginOnDay();
}

void TopBar::RefreshRedPoint() {}

void TopBar::ShowFirstLoginOnDay() {
    if (Machine().preferences.GetInt(TASKS_OPENED_DAY) == Machine().clock.Today().DayOfYear()) return RefreshRedPoint();
    view.dailyRedPoint->SetActive(true);
}

void TopBar::GotoDaily() {
    PopupManager::Instance()->Show("daily_task_popup");
    Machine().preferences.SetInt(TASKS_OPENED_DAY, Machine().clock.Today().DayOfYear());
    ShowFirstLoginOnDay();
}

void TopBar::NotifyThemeChanged() {}

}  // namespace Pellorin::Sudoku
