#pragma once

#include "engine/scene/Template.h"
#include "framework/screen/Screen.h"

namespace Pellorin::Sudoku {

/// The screen round the calendar, which `DailyManager` fills.
class DailyChallengeScreen final : public Screen {
public:
    struct View {
        /// Where the star of a finished day appears. Its parent is drawn above the calendar.
        Node* titleImage = nullptr;
        Template<> starTemplate;
    };

    explicit DailyChallengeScreen(View view) : view(std::move(view)) {}

    void Show(bool back, bool immediate) override;
    void PlayStarAnimation();

private:
    View view;
};

}  // namespace Pellorin::Sudoku
