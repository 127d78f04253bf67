#pragma once

#include "framework/popup/Popup.h"
#include "progression/achievements/AchievementManager.h"

namespace Pellorin::Sudoku {

/// Shows a step the moment it is completed, and holds the game meanwhile. Takes an `AchievementCompleteData`.
/// The game announces steps by a toast instead, so no scene has this popup.
class AchievementCompletedPopup final : public Popup {
public:
    struct View {
        MedalImage* trophyIcon = nullptr;
        Text* completeDate = nullptr;
        Text* achievementDesc = nullptr;
    };

    explicit AchievementCompletedPopup(View view) : view(view) {}

    void ClickShare();

private:
    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;

    View view;
    AchievementManager::AchievementCompleteData shareData;
};

}  // namespace Pellorin::Sudoku
