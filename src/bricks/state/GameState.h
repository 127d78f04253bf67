#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Fwd.h"
#include "engine/scene/Event.h"

class Json;

namespace Pellorin::Bricks {

/// The saved state of one game, by game id. Its JSON keeps the fields in declaration order, base fields first.
class GameState : public Tracked {
public:
    virtual ~GameState() = default;

    /// Raised when the score changes and when a new game starts.
    Event<> StateUpdate;

    int Score() const { return score; }
    /// Raises the top score along with it.
    void SetScore(int value);
    int TopScore() const { return topScore; }
    void SetTopScore(int value) { topScore = value; }
    bool IsGameOver() const { return isGameOver; }
    /// Either way, the best-brick threshold goes back to its start.
    void SetIsGameOver(bool value);
    const std::string& ThemeId() const { return themeId; }
    void SetThemeId(std::string value) { themeId = std::move(value); }

    /// The grid as saved, entry [y + rows * x], 0 for an empty cell; none before the first save.
    std::optional<std::vector<int>> GetField() const { return field; }
    /// The score and the top score as they are now go with the field: the state is written with them until the next
    /// field, so that a state written while a merge chain is under way (for its theme) holds no score that its field
    /// has not earned yet.
    void SetField(std::optional<std::vector<int>> value);

    virtual Json ToJson() const;
    /// Fields that are missing or of the wrong kind keep their defaults.
    virtual void FromJson(const Json& json);

private:
    int score = 0;
    int topScore = 0;
    std::optional<std::vector<int>> field = std::vector<int>{};
    /// The score and the top score that `field` earned, as they are written.
    int fieldScore = 0;
    int fieldTopScore = 0;
    bool isGameOver = false;
    std::string themeId;
};

struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    bool operator==(const Cell&) const = default;
};

/// A falling-bricks game: the grid, with the falling brick's cell and the number of the next brick.
class BricksGameState final : public GameState {
public:
    Cell CurrentBrick() const { return currentBrick; }
    void SetCurrentBrick(Cell cell) { currentBrick = cell; }
    int NextBrick() const { return nextBrick; }
    void SetNextBrick(int number) { nextBrick = number; }

    Json ToJson() const override;
    void FromJson(const Json& json) override;

private:
    Cell currentBrick;
    int nextBrick = 0;
};

}  // namespace Pellorin::Bricks
