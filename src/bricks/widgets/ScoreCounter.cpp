/*
 * Labels that show a score, a best score or the coins, redrawn by events rather than every frame.
 * ScoreCounter listens on two levels: the progress record tells it that the game may have changed,
 * and the current game's state tells it that the score has. Show asks the virtual Value, so
 * TopScoreCounter changes only the number and shares all the rest.
 */
#include "bricks/widgets/ScoreCounter.h"

#include <string>

#include "bricks/state/UserProgress.h"
#include "engine/ui/Text.h"

namespace Pellorin::Bricks {

void ScoreCounter::OnFirstFrame() {
    Refresh();
    UserProgress::Current().ProgressUpdate.Subscribe(*this, &ScoreCounter::Refresh);
}

void ScoreCounter::OnDestroy() {
    UserProgress::Current().ProgressUpdate.Unsubscribe(*this);
    if (currentGameState) currentGameState->StateUpdate.Unsubscribe(*this);
}

void ScoreCounter::Refresh() {
    UserProgress& progress = UserProgress::Current();
    GameState* state = progress.GetGameState<GameState>(progress.CurrentGameId());
    // A game with no state yet: the label keeps its text, and follows no other game.
    if (!state) {
        if (currentGameState) currentGameState->StateUpdate.Unsubscribe(*this);
        currentGameState = nullptr;
        return;
    }
    // Progress updates also arrive while the game stays the same. Only a new state moves the
    // subscription, which keeps exactly one, on the state being shown.
    if (state != currentGameState.Get()) {
        if (currentGameState) currentGameState->StateUpdate.Unsubscribe(*this);
        currentGameState = state;
        currentGameState->StateUpdate.Subscribe(*this, &ScoreCounter::Show);
    }
    // Shown even for an unchanged state, so the first frame and each progress update leave the
    // label up to date.
    Show();
}

void ScoreCounter::Show() {
    label->SetText(std::to_string(Value()));
}

int ScoreCounter::Value() const {
    return currentGameState ? currentGameState->Score() : 0;
}

int TopScoreCounter::Value() const {
    return CurrentGameState() ? CurrentGameState()->TopScore() : 0;
}

void CoinsCounter::OnFirstFrame() {
    Show();
    UserProgress::Current().ProgressUpdate.Subscribe(*this, &CoinsCounter::Show);
}

void CoinsCounter::OnDestroy() {
    UserProgress::Current().ProgressUpdate.Unsubscribe(*this);
}

void CoinsCounter::Show() {
    label->SetText(std::to_string(UserProgress::Current().Coins()));
}

}  // namespace Pellorin::Bricks
