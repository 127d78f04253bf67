/*
 * Plays a game's opening as one coroutine: it hides the texts, the index bars and three canvas
 * groups, then brings the parts back in stages and calls `then` last. No fade is awaited, so the
 * fixed waits set the pace. `ShowAll` shares `SetGroupsAlpha` with `Play` to bring the groups
 * back.
 */
#include "play/board/BoardOpening.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/GameConst.h"
#include "play/board/BoardGrid.h"
#include "play/board/PuzzleBoardCell.h"

namespace Pellorin::Sudoku {

namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float BUTTONS_FADE_SECONDS = 0.3f;
constexpr Wait INFO_LEAD = Seconds(0.15f);

}  // namespace

Routine BoardOpening::Play(Action then) {
    view.grid->ForEachCell(&PuzzleBoardCell::FadeTextAndCover);
    view.grid->ShowIndexBars(false);
    SetGroupsAlpha(0);
    co_await GameConst::WaitPoint25;

    Tween::Fade(*view.gameInfoContainer, 1, FADE_SECONDS);
    // Shorter than the fade before it, so the two overlap: the board starts at 0.15 s, while the
    // figures fade until 0.25 s.
    co_await INFO_LEAD;
    Tween::Fade(view.grid->GetNode().Group(), 1, FADE_SECONDS);
    co_await GameConst::WaitPoint25;

    view.grid->ShowIndexBars(true);
    co_await RowByRow(&PuzzleBoardCell::PlayGameStartCoverAnim);
    co_await RowByRow(&PuzzleBoardCell::PlayTextNumAnim);

    Tween::Fade(*view.buttonsContainer, 1, BUTTONS_FADE_SECONDS);
    co_await GameConst::WaitPoint3;
    then();
}

/// By index, since a change of theme may lay the cells out again between two rows.
Routine BoardOpening::RowByRow(void (PuzzleBoardCell::*animate)()) {
    for (std::size_t row = 0; row < view.grid->Cells().size(); ++row) {
        std::ranges::for_each(view.grid->Cells()[row], animate);
        co_await GameConst::WaitPointZoro25;
    }
}

void BoardOpening::SetGroupsAlpha(float alpha) {
    for (CanvasGroup* group : {view.gameInfoContainer, view.buttonsContainer, &view.grid->GetNode().Group()}) {
        // A fade left over from an earlier run would otherwise go on changing the alpha set here.
        Tween::KillAll(*group);
        group->SetAlpha(alpha);
    }
}

}  // namespace Pellorin::Sudoku
