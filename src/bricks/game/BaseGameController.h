#pragma once

#include <vector>

#include "bricks/state/GameState.h"
#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

namespace Pellorin::Bricks {

class NumberedBrick;

/// The base of a grid game: the grid and its size, where its cells lie, and the end of the game.
class BaseGameController : public Component {
public:
    struct View {
        /// Columns (x) and rows (y).
        Cell bricksCount{5, 7};
        /// The playing area; bricks are its children, anchored at its lower left corner.
        Node* fieldTransform = nullptr;
        Template<NumberedBrick> brickTemplate;
        /// The chance of a coin per chain of merges.
        float coinProbability = 0;
        /// Plays "BigAndroid", "MiddleAndroid" and "SmallAndroid", the three layouts of the field.
        Animator* fieldAnimator = nullptr;
    };

    explicit BaseGameController(View base);

    /// Raised when the game ends.
    Event<> GameOver;

    Cell BricksCount() const { return base.bricksCount; }
    Animator* FieldAnimator() const { return base.fieldAnimator; }
    /// What lies in a cell; null for an empty one.
    NumberedBrick* BrickAt(Cell cell) const { return field[cell.x][cell.y]; }

    /// The side neighbours inside the grid: above, below, left, right.
    virtual std::vector<Cell> GetAdjacentCoords(Cell coords) const;
    /// The same for any grid of that size.
    static std::vector<Cell> AdjacentCells(Cell coords, int columns, int rows);
    /// The anchored position of a brick in the cell, from the field's lower left corner.
    virtual Vec2 GetBrickPosition(Vec2 coords) const;
    Vec2 GetBrickPosition(Cell cell) const { return GetBrickPosition(Vec2{float(cell.x), float(cell.y)}); }
    Vec2 GetBrickSize() const;
    /// The side neighbours, then the diagonal ones: upper left, upper right, lower left, lower right.
    std::vector<Cell> GetAdjacentAreaCoords(Cell coords) const;
    void OnGameOver() { GameOver.Raise(); }

protected:
    View base;
    /// [x][y].
    std::vector<std::vector<NumberedBrick*>> field;
};

}  // namespace Pellorin::Bricks
