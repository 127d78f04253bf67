#pragma once

#include <vector>

#include "framework/popup/Popup.h"

class DailyTaskItem;

/// Today's tasks, and the time that is left for them.
class DailyTaskPopup final : public Pellorin::Popup {
public:
    static constexpr char ID[] = "daily_task_popup";

    struct View {
        std::vector<DailyTaskItem*> dailyTaskItems;
        Text* leftTime = nullptr;
        /// Shown on a day whose saved list has no tasks.
        Node* emptyState = nullptr;
    };

    explicit DailyTaskPopup(View view) : view(std::move(view)) {}

    void ClickRewardButton(int index);
    void SetLeftTime();
    void DelaySetData() {}

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnHiding() override;
    void OnUpdate() override;

    void FillRows();
    Routine WakeForCountdown();

    View view;
    /// The rows have been filled since the popup was shown.
    bool isSetData = false;
};
