#pragma once

#include "framework/screen/Screen.h"

namespace Pellorin::Sudoku {

/// The board of medals, which `AchievementManager` builds anew at every show.
class AchievementScreen final : public Screen {
public:
    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;

private:
    RoutineHandle pendingBuild;
};

}  // namespace Pellorin::Sudoku
