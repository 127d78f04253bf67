/*
 * Polls the day's puzzle count on each update, opens the gifts it has reached and fills the bar to
 * match. Counts, fills and points are paired by index.
 */
#include "progression/tasks/DailyTaskRewardBar.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "progression/tasks/DailyTaskManager.h"

namespace {

constexpr const auto& COUNTS = DailyTaskManager::GIFT_POINTS;
static_assert(COUNTS.size() == DailyTaskRewardBar::contentPersents.size());

}  // namespace

void DailyTaskRewarPoint::ShowOpenGift() const {
    openGift->SetActive(true);
    closeGift->SetActive(false);
    point->SetColor(color);
}

void DailyTaskRewarPoint::ShowCloseGift() const {
    openGift->SetActive(false);
    closeGift->SetActive(true);
    point->SetColor(Color::White());
}

// Interpolates between neighbouring gifts because their spacing is uneven. For 5 puzzles the
// neighbours are 4 and 6, the share is 0.5, and the fill lies halfway from 0.4 to 0.635, at
// 0.5175. The two early returns guarantee that both neighbours exist.
float DailyTaskRewardBar::FillFor(int completedNum) {
    if (completedNum < COUNTS.front()) return 0;
    if (completedNum >= COUNTS.back()) return 1;
    const auto next = std::ranges::upper_bound(COUNTS, completedNum) - COUNTS.begin();
    const auto previous = next - 1;
    const float share = static_cast<float>(completedNum - COUNTS[previous]) / (COUNTS[next] - COUNTS[previous]);
    return Lerp(contentPersents[previous], contentPersents[next], share);
}

void DailyTaskRewardBar::OnUpdate() {
    const int completedNum = DailyTaskManager::Instance()->TodayCompleteNum();
    for (std::size_t index = 0; index < COUNTS.size(); ++index) {
        const DailyTaskRewarPoint& point = view.dailyTaskRewarPoints.at(index);
        completedNum >= COUNTS[index] ? point.ShowOpenGift() : point.ShowCloseGift();
    }
    view.barContent->SetFillAmount(FillFor(completedNum));
}
