#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Pellorin::Sudoku {

class AchievementData;
class AchievementMedal;

/// One achievement on the board: its name, and a medal for each step.
class AchievementMedalListItem final : public Component {
public:
    struct View {
        Text* medalNameTxt = nullptr;
        Node* container = nullptr;
        /// The current step's description, which needs more room than a medal has.
        Text* goalTxt = nullptr;
        /// Holds that text, and goes when every step is done.
        Node* goalLine = nullptr;
    };

    explicit AchievementMedalListItem(View view) : view(view) {}

    void Setup(AchievementData& data, const Template<AchievementMedal>& medalTemplate);

    AchievementData* achieID = nullptr;

private:
    View view;
};

}  // namespace Pellorin::Sudoku
