#pragma once

#include "framework/popup/Popup.h"

namespace Pellorin::Sudoku {

class AchievementData;
class MedalImage;

/// One medal at full size. Takes `AchievementData*` and the step's index.
class AchievementDetailPopup final : public Popup {
public:
    struct View {
        MedalImage* achievementIcon = nullptr;
        Text* achievementName = nullptr;
        Text* achievementDesc = nullptr;
        Text* achievementGetTimeTxt = nullptr;
        Button* shareButton = nullptr;
        /// The light behind a medal that is earned.
        Node* glory = nullptr;
        /// In the share button's place for a medal that is not.
        Button* continueButton = nullptr;
    };

    explicit AchievementDetailPopup(View view) : view(view) {}

    void ClickShare();

private:
    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;

    View view;
    AchievementData* shareData = nullptr;
    int index = 0;
};

}  // namespace Pellorin::Sudoku
