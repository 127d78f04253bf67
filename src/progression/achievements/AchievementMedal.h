#pragma once

#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

class AchievementData;
class MedalImage;

/// One step on the board: earned, under way, or locked.
class AchievementMedal final : public Component {
public:
    struct View {
        MedalImage* medalIcon = nullptr;
        Text* progress = nullptr;
        Slider* sliderProgress = nullptr;
        Text* desc = nullptr;
        Node* redPoint = nullptr;
        Button* button = nullptr;
        // What tells the three states apart at a glance.
        Node* earnedMark = nullptr;
        Node* currentMark = nullptr;
        Node* lockedMark = nullptr;
    };

    explicit AchievementMedal(View view) : view(view) {}

    /// Before `Setup`: the description goes to this text in place of the medal's own.
    void DescribeIn(Text& text) { view.desc = &text; }
    void Setup(AchievementData& achievement, int step, bool isCompleted);
    void ClickEvent();

private:
    void ShowCurrent();
    void ShowCompleted();
    void ShowLocked();
    void ShowProgress(int reached, float share);

    View view;
    AchievementData* data = nullptr;
    int index = 0;
    bool canClick = false;
};

}  // namespace Pellorin::Sudoku
