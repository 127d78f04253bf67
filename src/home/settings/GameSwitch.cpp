/*
 * Reads a setting afresh from the `GameManager` at each call, and reports a change to analytics
 * before storing it there.
 */
#include "home/settings/GameSwitch.h"

#include "play/GameManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

bool GameSwitch::IsOn() const {
    return GameManager::Instance()->Settings().Get(setting);
}

void GameSwitch::Apply(bool isOn, const char* onWord) const {
    AnalyticsHelper::Event(event, "SWITCH", isOn ? onWord : "OFF");
    GameManager::Instance()->SetGameSetting(setting, isOn);
}

}  // namespace Pellorin::Sudoku
