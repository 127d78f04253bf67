#pragma once

#include <string>

#include "engine/Fwd.h"
#include "engine/scene/Component.h"

struct FlowerTaskData;

/// One row of the garden's task list.
class FlowerDailyTaskItem final : public Component {
public:
    struct View {
        Text* taskDesc = nullptr;
        Slider* taskProgress = nullptr;
        Text* progressTxt = nullptr;
        Text* rewardTxt = nullptr;
        Button* button = nullptr;
        Text* btnTxt = nullptr;
        Image* btnBg = nullptr;
        /// Takes the button's place once the reward is collected.
        Node* completeTxt = nullptr;
        Text* refreshTimeTxt = nullptr;
    };

    explicit FlowerDailyTaskItem(View view) : view(view) {}

    /// Hides the row when there is no task. `action` runs after a tap that did something.
    void Setup(FlowerTaskData* ftd, Action action);
    /// Collects the reward, or leads to the game that earns it.
    void ClickButton();

    /// How long it is until the tasks return, as a sentence.
    static std::string RefreshTimeText();

private:
    void OnUpdate() override;
    bool Collect();
    void Play() const;

    View view;
    FlowerTaskData* task = nullptr;
    Action onDone;
};
