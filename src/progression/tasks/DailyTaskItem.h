#pragma once

#include "engine/Fwd.h"
#include "engine/scene/Component.h"
#include "progression/tasks/DailyTaskData.h"

/// One row of the task list.
class DailyTaskItem final : public Component {
public:
    struct View {
        Text* taskDesc = nullptr;
        /// The pictures of a hint and of an auto-note; one of them shows.
        Image* taskRewardIco = nullptr;
        Image* taskRewardAutoIco = nullptr;
        Node* button = nullptr;
        Text* btnTxt = nullptr;
        Image* btnBg = nullptr;
        /// Takes the button's place once the reward is collected.
        Node* completeTxt = nullptr;
        Slider* taskProgress = nullptr;
        Text* progressTxt = nullptr;
    };

    explicit DailyTaskItem(View view) : view(view) {}

    void SetDailyTask(DailyTaskData& data);
    /// Leads to where the task can be done, or hands over its reward.
    void ClickButton();
    RewardData::RewardType RewardType() const;

    void OnRewardAdGranted();
    void OnRewardAdClosed() {}

private:
    void ShowButton();
    void GoToTask();
    void CollectReward();

    View view;
    DailyTaskData* dailyTaskData = nullptr;
};
