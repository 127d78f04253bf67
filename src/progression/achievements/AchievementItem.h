#pragma once

#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

class AchievementData;

/// A whole achievement in one cell, on a node with an image and a button. The board uses rows of medals instead.
class AchievementItem final : public Component {
public:
    struct View {
        Text* achieName = nullptr;
        Text* achieStatus = nullptr;
        Node* progress = nullptr;
        Image* progressContent = nullptr;
    };

    explicit AchievementItem(View view) : view(view) {}

    void Setup(AchievementData& data);
    /// Opens the current step, or the last one of a finished ladder.
    void ShowDetail();

private:
    void OnFirstFrame() override;

    View view;
    AchievementData* achieID = nullptr;
};

}  // namespace Pellorin::Sudoku
