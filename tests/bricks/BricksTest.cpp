/*
 * Drives the bricks scene for the tests through taps, pointer events and keys, and reads back what
 * is shown and what is saved. The scene's objects are looked up again on each call, so a test may
 * go on using these helpers after the scene or its field was made anew. EnterBricks or OpenBricks
 * has to come first, because the lookups throw while the scene or its game is absent.
 */
#include "bricks/BricksTest.h"

#include "bricks/game/NumberedBrick.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "support/Playing.h"

using Pellorin::Bricks::GameSelector;
using Pellorin::Bricks::NumberedBrick;

void BricksTest::EnterBricks() {
    Playing::LaunchPastFirstRun(*this);
    OpenBricks();
}

void BricksTest::OpenBricks() {
    Tap("bricks");
    WaitUntil([this] { return SceneName() == "Game" && Selector().CurrentGame(); });
    Wait(0.1);
}

BricksTest::Controller& BricksTest::Game() const {
    // The cast gives null both when no game is current and when the current one is of another
    // type, so either case ends in the exception.
    auto* game = dynamic_cast<Controller*>(Selector().CurrentGame());
    if (!game) throw std::runtime_error("No bricks game is shown");
    return *game;
}

GameSelector& BricksTest::Selector() const {
    auto* selector = Engine::Current().SceneRoot().Get<GameSelector>();
    if (!selector) throw std::runtime_error("The bricks scene is not loaded");
    return *selector;
}

Vec2 BricksTest::ColumnPoint(int column) const {
    const Node& strips = *Game().GetNode().Find("columns");
    // Strips are found by child order, so the column is the index of the child. The rectangle is
    // in canvas units and has to be converted, as taps are given in pixels.
    const Rect rect = strips.Child(column).CanvasRect();
    return Engine::Current().CanvasToPixels().Apply(rect.Center());
}

void BricksTest::TapColumn(int column) {
    TapAt(ColumnPoint(column));
}

void BricksTest::PointerDownAt(Vec2 pixel) {
    Engine::Current().Post({.type = platform::InputEvent::Type::PointerDown, .x = pixel.x, .y = pixel.y});
    // Time for the posted event to be handled before the test goes on.
    Wait(1.0 / 30);
}

void BricksTest::PointerUpAt(Vec2 pixel) {
    Engine::Current().Post({.type = platform::InputEvent::Type::PointerUp, .x = pixel.x, .y = pixel.y});
    Wait(1.0 / 30);
}

void BricksTest::WaitUntilSteerable(double timeoutSeconds) {
    // A finished game ends the wait at once, whatever else is still moving, so callers that need a
    // falling brick must check IsOver() themselves.
    WaitUntil([this] { return Game().IsOver() || (!Game().IsAnimating() && !Game().IsFalling()); }, timeoutSeconds);
}

void BricksTest::DropAndSettle() {
    PressKey(platform::Key::Down);
    WaitUntilSteerable();
}

std::vector<int> BricksTest::ShownField() const {
    const Controller& game = Game();
    const Cell size = game.BricksCount();
    std::vector<int> numbers(static_cast<std::size_t>(size.x * size.y), 0);
    for (const auto& child : game.GetNode().Find("field")->Children()) {
        const auto* brick = child->Get<NumberedBrick>();
        // A destroyed brick can still be among the children; counting it could report two bricks
        // in one cell.
        if (!brick || child->IsDestroyed()) continue;
        const Vec2 position = child->Position();
        const Vec2 cellSize = game.GetBrickSize();
        // Dividing and cutting off the fraction gives the cell: a position 2.5 cell widths along
        // lies in column 2.
        const int x = static_cast<int>(position.x / cellSize.x);
        const int y = static_cast<int>(position.y / cellSize.y);
        // Entries run up one column after another: with 8 rows, the brick at x 2, y 3 is entry 3 +
        // 8 * 2 = 19. A position beyond the last entry makes at() throw.
        int& entry = numbers.at(static_cast<std::size_t>(y + size.y * x));
        if (entry != 0) throw std::runtime_error("Two bricks are shown in one cell");
        entry = brick->Number();
    }
    return numbers;
}

std::vector<int> BricksTest::SavedField(const std::string& gameId) const {
    const std::optional<Json> state = Json::Parse(Machine().preferences.GetString(gameId));
    std::vector<int> numbers;
    // Text that cannot be parsed gives an empty list, not a field of zeros.
    if (state) {
        for (const Json& entry : (*state)["field"].Items()) numbers.push_back(entry.AsInt());
    }
    return numbers;
}

void BricksTest::WriteState(const std::string& gameId, const std::string& json) {
    Machine().preferences.SetString(gameId, json);
}
