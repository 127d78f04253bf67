#pragma once

#include "home/share/SharePopup.h"

namespace Pellorin::Sudoku {

class MedalImage;

/// A completed step of an achievement. Takes the `AchievementData*` and the step's index.
class SinglAchievementSharePopup final : public SharePopup {
public:
    struct View {
        Card card{};
        MedalImage* trophyIcon = nullptr;
        Text* achievementName = nullptr;
        Text* completeDate = nullptr;
        Text* achievementDesc = nullptr;
    };

    explicit SinglAchievementSharePopup(View view) : SharePopup(view.card, "ShareAchievement"), view(view) {}

private:
    void OnShowing(const PopupData& inData) override;

    View view;
};

}  // namespace Pellorin::Sudoku
