#pragma once

#include <string>
#include <vector>

#include "bricks/game/BricksGameController.h"
#include "bricks/select/GameSelector.h"
#include "support/AppTest.h"

/// Plays the bricks game in the real app, entered from the home screen by a tap.
class BricksTest : public AppTest {
protected:
    using Controller = Pellorin::Bricks::BricksGameController;
    using Cell = Pellorin::Bricks::Cell;

    /// Launches past the first run and taps the bricks tile.
    void EnterBricks();
    /// Taps the bricks tile of the home screen, and waits for the game.
    void OpenBricks();
    Controller& Game() const;
    Pellorin::Bricks::GameSelector& Selector() const;

    /// The centre of a column strip, in pixels from the top left.
    Vec2 ColumnPoint(int column) const;
    void TapColumn(int column);
    void PointerDownAt(Vec2 pixel);
    void PointerUpAt(Vec2 pixel);
    /// Runs frames until the falling brick can be moved again, or the game is over.
    void WaitUntilSteerable(double timeoutSeconds = 20);
    /// Drops the falling brick with the down arrow and waits for the chain to end.
    void DropAndSettle();

    /// What the shown bricks hold, entry [y + rows * x] as the game saves it.
    std::vector<int> ShownField() const;
    /// The field of the saved state of a game id.
    std::vector<int> SavedField(const std::string& gameId) const;
    /// Writes a saved game before the scene reads it.
    static void WriteState(const std::string& gameId, const std::string& json);
};
