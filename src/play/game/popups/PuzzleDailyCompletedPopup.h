#pragma once

#include "play/game/popups/CompletionPopup.h"

namespace Pellorin::Sudoku {

/// Celebrates a won daily challenge, and leads back to where it was started.
class PuzzleDailyCompletedPopup final : public CompletionPopup {
public:
    static constexpr char ID[] = "puzzle_daily_completed";

    explicit PuzzleDailyCompletedPopup(View view) : CompletionPopup(view) {}

    void CloseAndGoHome() override;

private:
    void OnShowing(const PopupData& inData) override;
    std::string DifficultyName() const override;
    std::string ShareName() const override;
};

}  // namespace Pellorin::Sudoku
