#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Pellorin::Bricks {

class GameState;

/// Shows the score of the current game, and follows the game when the selector shows another.
class ScoreCounter : public Component {
public:
    explicit ScoreCounter(Text& label) : label(&label) {}

    void Refresh();

protected:
    virtual int Value() const;
    const GameState* CurrentGameState() const { return currentGameState.Get(); }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Show();

    Text* label;
    Handle<GameState> currentGameState;
};

/// The best score of the current game.
class TopScoreCounter final : public ScoreCounter {
public:
    using ScoreCounter::ScoreCounter;

protected:
    int Value() const override;
};

/// The coins of the bricks game.
class CoinsCounter final : public Component {
public:
    explicit CoinsCounter(Text& label) : label(&label) {}

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void Show();

    Text* label;
};

}  // namespace Pellorin::Bricks
