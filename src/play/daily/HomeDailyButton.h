#pragma once

#include <memory>

#include "engine/Fwd.h"
#include "framework/localization/LocalizedComponent.h"

namespace Pellorin::Sudoku {
class PuzzleData;
}

/// The home screen's way to today's puzzle. Whoever places it binds a tap to `ButtonOnClick`.
class HomeDailyButton final : public LocalizedComponent {
public:
    struct View {
        Text* curDate = nullptr;
        /// Takes the date's place once today is finished.
        Text* completedFlag = nullptr;
        Text* btnText = nullptr;
    };

    explicit HomeDailyButton(View view) : view(view) {}

    void ShowDailyStatus();
    /// Opens the calendar, and plays today unless the button shows it as finished.
    void ButtonOnClick();

private:
    void OnCreate() override;
    void Handle() override { ShowDailyStatus(); }

    bool IsTodayFinished() const;

    View view;
    /// Today's puzzle when the button was last refreshed.
    std::shared_ptr<const Pellorin::Sudoku::PuzzleData> todayData;
};
