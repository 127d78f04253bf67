/*
 * Shows one panel of figures under a row of tabs and refills it from the group whose tab is on.
 * Showing the screen hides the tabs that have no group, then selects the first tab twice, at once
 * and after a short delay. Groups are looked up by tab position on each pass.
 */
#include "home/stats/StatsScreen.h"

#include "engine/ui/Text.h"
#include "engine/widgets/Toggle.h"
#include "framework/kit/Look.h"
#include "home/stats/StatsListItem.h"
#include "play/GameManager.h"
#include "play/daily/DailyManager.h"
#include "services/ads/AdClientManager.h"

namespace Pellorin::Sudoku {

namespace {

constexpr float SELECTION_DELAY = 0.1f;

}  // namespace

void StatsScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    // Starts at 1 because tab 0 has a group in every case.
    for (std::size_t tab = 1; tab < view.toggles.size(); ++tab)
        view.toggles[tab]->SetActive(GroupOfTab(tab) != nullptr);
    AdClientManager::Instance()->HideBanner();
    // At once as well, so that the screen does not fade in with the figures of its last visit.
    DelayCall();
    Invoke(SELECTION_DELAY, [this] { DelayCall(); });
}

void StatsScreen::DelayCall() {
    for (Toggle* toggle : view.toggles) toggle->SetIsOnWithoutNotify(toggle == view.toggles.front());
    ToggleValueChange(false);
}

void StatsScreen::ToggleValueChange(bool /*change*/) {
    // Labels are matched to toggles by position, so there must be at least as many texts as
    // toggles.
    for (std::size_t tab = 0; tab < view.toggles.size(); ++tab) {
        const bool selected = view.toggles[tab]->IsOn();
        view.toggles[tab]->SetInteractable(!selected);
        kit::Paint(*view.texts[tab], selected ? "tab_text_selected" : "tab_text_unselected");
        if (const PuzzleGroupData* group = GroupOfTab(tab); selected && group)
            view.statsListItemTemplate->Setup(*group);
    }
}

const PuzzleGroupData* StatsScreen::GroupOfTab(std::size_t tab) {
    if (tab == 0) return &DailyManager::Instance()->GroupData();
    const std::vector<PuzzleGroupData>& groups = GameManager::Instance()->PuzzleGroupDatas();
    // Tab 1 is groups[0], so with four groups tab 4 is the last and tab 5 gives null.
    return tab <= groups.size() ? &groups[tab - 1] : nullptr;
}

}  // namespace Pellorin::Sudoku
