/*
 * Runs one falling-brick game from its first frame to its end. OnUpdate lowers the brick at
 * currentBrick through MoveDown until it lands. Merge, Upgrade, Arrived and Normalize then hand
 * control to one another until a pass merges nothing, and OnChainEnded brings in the next brick or
 * ends the game. Bricks change cells in the grid at once, and their animations follow. isAnimating
 * holds back commands and gravity during a chain, while pending keeps the chain's next step, so
 * that SettleChain can finish it without timers when the game is put away.
 */
#include "bricks/game/BricksGameController.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "bricks/game/Brick.h"
#include "bricks/game/NumberedBrick.h"
#include "bricks/game/WaveAlgorithm.h"
#include "bricks/input/InputController.h"
#include "bricks/state/UserProgress.h"
#include "bricks/widgets/NewBestScorePanel.h"
#include "bricks/widgets/PlaySfx.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace Pellorin::Bricks {

namespace {

/// The alpha of the even and the odd column strips.
constexpr float EVEN_COLUMN_ALPHA = 0.2f;
constexpr float ODD_COLUMN_ALPHA = 0.55f;
/// Beyond this a saved number cannot be a brick of a real game.
constexpr int LARGEST_NUMBER = 1 << 30;

/// The power of two nearest to an area's size; the larger one when the size lies midway.
int MergeFactor(int areaSize) {
    // For 3 bricks lower is 2, and 3 - 2 >= 4 - 3 gives 4. For 5 lower is 4, and 1 >= 3 fails, so
    // the factor is 4. Merge skips areas of fewer than 2.
    const int lower = static_cast<int>(std::bit_floor(static_cast<unsigned>(areaSize)));
    return areaSize - lower >= 2 * lower - areaSize ? 2 * lower : lower;
}

// 1 is refused although it is a power of two, since its colour index would be -1.
bool IsBrickNumber(int number) {
    return number >= 2 && number <= LARGEST_NUMBER && std::has_single_bit(static_cast<unsigned>(number));
}

}  // namespace

/// The chain that one landing sets off: every cell merged so far, and the areas still travelling.
struct BricksGameController::MergePass {
    /// An area whose bricks are on their way into its target.
    struct Arriving {
        Cell target;
        int size = 0;
    };

    // The cells of this pass's areas, then those that bricks fell into. A cell may stand here
    // twice or be empty by the next pass, for Merge skips cells with nothing to gather.
    std::vector<Cell> chain;
    int travelling = 0;
    std::vector<Arriving> arriving;
    Handle<NumberedBrick> lastTarget;
    Action onComplete;
};

BricksGameController::BricksGameController(BaseGameController::View base, View view)
    : BaseGameController(std::move(base)), view(std::move(view)) {}

const std::string& BricksGameController::GameId() const {
    return GetNode().Name();
}

// 2 gives 0 and 16 gives 3. Rounding comes before the cast, which would cut a logarithm just under
// a whole number down to the one below.
int BricksGameController::GetColorIndex(int number) {
    return static_cast<int>(std::nearbyint(std::log2(static_cast<float>(number)))) - 1;
}

int BricksGameController::GetRandomNumber() const {
    return 1 << Machine().random.Range(POW_MIN_LIMIT, POW_MAX_LIMIT);
}

int BricksGameController::GetCurrentMaxNum() const {
    int largest = 2;
    for (const auto& column : field) {
        for (const NumberedBrick* brick : column) {
            if (brick) largest = std::max(largest, brick->Number());
        }
    }
    return largest;
}

int BricksGameController::NextNumber() const {
    return nextBrick ? nextBrick->Number() : 0;
}

bool BricksGameController::IsOver() const {
    return gameState && gameState->IsGameOver();
}

void BricksGameController::SetIsAnimating(bool value) {
    isAnimating = value;
    if (value) isMoved = false;
}

void BricksGameController::AjustPositon() {
    Log::Info("AjustPositon");
}

// Set-up.

void BricksGameController::OnFirstFrame() {
    Log::Info("name = {}", GameId());
    if (view.spawnColumns) SpawnColumns();
    SubscribeInput();
    FindNewBestScorePanel();
    preMax = Machine().preferences.GetInt(UserProgress::PRE_MAX_KEY, UserProgress::PRE_MAX_START);
    // The preview brick must exist before LoadGame or StartNewGame, for both write its number.
    SpawnNextBrick();
    UserProgress& progress = UserProgress::Current();
    gameState = progress.GetGameState<BricksGameState>(GameId());
    if (!gameState) {
        auto state = std::make_shared<BricksGameState>();
        gameState = state.get();
        progress.SetGameState(GameId(), std::move(state));
    }
    progress.SetCurrentGameId(GameId());
    if (!LoadGame()) StartNewGame();
}

void BricksGameController::SubscribeInput() {
    InputController::Events& input = InputController::Commands();
    input.Left.Subscribe(*this, &BricksGameController::OnLeft);
    input.Right.Subscribe(*this, &BricksGameController::OnRight);
    input.Down.Subscribe(*this, &BricksGameController::OnDown);
    input.Drop.Subscribe(*this, &BricksGameController::OnDrop);
    input.Press.Subscribe(*this, &BricksGameController::OnPress);
    input.Move.Subscribe(*this, &BricksGameController::OnTapMove);
}

// A game that is put away hears no more commands, even before it is gone. A chain under way ends first, so that what
// it earns is saved with the field that earned it: a game taken up again never pays it a second time.
void BricksGameController::OnDisable() {
    SettleChain();
    InputController::Events& input = InputController::Commands();
    for (Event<>* command : {&input.Left, &input.Right, &input.Down, &input.Drop, &input.Press}) {
        command->Unsubscribe(*this);
    }
    input.Move.Unsubscribe(*this);
    if (nextBrick) nextBrick->GetNode().SetActive(false);
}

void BricksGameController::OnDestroy() {
    // The preview stands outside the game's own node.
    if (nextBrick) nextBrick->GetNode().Destroy();
}

void BricksGameController::FindNewBestScorePanel() {
    Node* panel = Engine::Current().SceneRoot().Find("NewBestScore");
    if (panel) {
        newBestScorePanel = panel->Get<NewBestScorePanel>();
        if (newBestScorePanel) {
            newBestScorePanel->closeAction = Guard(*this, [this] { HidePopup(); });
            newBestScorePanel->Hide();
        }
    } else {
        Log::Info("NewBestScore is null");
    }
    if (newBestScorePanel) Log::Info("NewBestScore is not null");
}

void BricksGameController::StartNewGame() {
    gameState->SetScore(0);
    if (gameState->TopScore() < 0) gameState->SetTopScore(0);
    gameState->StateUpdate.Raise();
    // LoadGame refuses a state marked as over, so the mark must go before SaveGame writes the new
    // game.
    gameState->SetIsGameOver(false);
    preMax = UserProgress::PRE_MAX_START;
    SpawnStartingBricks();
    SetPreviewNumber(GetRandomNumber());
    SaveGame();
}

void BricksGameController::SpawnColumns() {
    const Vec2 fieldSize = base.fieldTransform->Size();
    for (int column = 0; column < base.bricksCount.x; ++column) {
        Brick& strip = Instantiate(view.columnTemplate, *view.columnsParent);
        strip.GetNode()
            .SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft)
            .SetPosition({GetBrickPosition(Cell{column, 0}).x, fieldSize.y / 2})
            .SetSizeDelta({fieldSize.x / static_cast<float>(base.bricksCount.x), fieldSize.y});
        if (Image* image = strip.Sprite()) image->SetAlpha(column % 2 == 0 ? EVEN_COLUMN_ALPHA : ODD_COLUMN_ALPHA);
    }
}

void BricksGameController::SpawnNextBrick() {
    nextBrick = &Instantiate(base.brickTemplate, *view.nextBrickPoint);
    nextBrick->GetNode().SetAnchors(Anchor::Center, Anchor::Center).SetPosition({0, 0});
}

void BricksGameController::SetPreviewNumber(int number) {
    nextBrick->SetNumber(number);
    nextBrick->SetColorIndex(GetColorIndex(number));
}

// With 5 columns and 7 rows the first brick enters at {2, 6}, and the bottom row gets 2, 4, 8, 16
// and 32 in random order. Erasing each drawn number keeps them distinct, so no two bottom bricks
// match at the start.
void BricksGameController::SpawnStartingBricks() {
    currentBrick = {base.bricksCount.x / 2, base.bricksCount.y - 1};
    Spawn(currentBrick, GetRandomNumber());
    std::vector<int> numbers;
    for (int power = 1; power <= base.bricksCount.x; ++power) numbers.push_back(1 << power);
    for (int column = 0; column < base.bricksCount.x; ++column) {
        const int index = Machine().random.Range(0, static_cast<int>(numbers.size()));
        Spawn({column, 0}, numbers[index]);
        numbers.erase(numbers.begin() + index);
    }
}

// The cell must be empty: the grid would forget a brick already there, while its node stayed on
// the field.
NumberedBrick& BricksGameController::Spawn(Cell cell, int number) {
    NumberedBrick& brick = Instantiate(base.brickTemplate, *base.fieldTransform);
    brick.GetNode().SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft).SetPosition(GetBrickPosition(cell));
    brick.SetNumber(number);
    brick.SetColorIndex(GetColorIndex(number));
    PlaceInGrid(&brick, cell);
    return brick;
}

// Saving.

bool BricksGameController::LoadGame() {
    if (gameState->IsGameOver() || !IsSavedFieldPlayable()) return false;
    const std::vector<int> numbers = *gameState->GetField();
    const int rows = base.bricksCount.y;
    for (int x = 0; x < base.bricksCount.x; ++x) {
        for (int y = 0; y < rows; ++y) {
            // With 7 rows, cell {2, 6} is entry 6 + 7 * 2 = 20. The falling brick is among these
            // entries, so currentBrick only has to point at it afterwards.
            if (const int number = numbers[y + rows * x]; number > 0) Spawn({x, y}, number);
        }
    }
    currentBrick = gameState->CurrentBrick();
    SetPreviewNumber(gameState->NextBrick());
    return true;
}

// A saved game that no play could have left behind starts afresh, so that nothing hangs or breaks later.
bool BricksGameController::IsSavedFieldPlayable() const {
    const std::optional<std::vector<int>> numbers = gameState->GetField();
    const int rows = base.bricksCount.y;
    if (!numbers || static_cast<int>(numbers->size()) != base.bricksCount.x * rows) return false;
    const bool allBricks =
        std::ranges::all_of(*numbers, [](int number) { return number == 0 || IsBrickNumber(number); });
    const Cell falling = gameState->CurrentBrick();
    const bool fallingInside = falling.x >= 0 && falling.x < base.bricksCount.x && falling.y >= 0 && falling.y < rows;
    // The falling brick's entry is read only once its cell is known to lie inside. It must hold a
    // brick, for MoveDown and Move use that brick without a null check.
    const bool playable = allBricks && fallingInside && (*numbers)[falling.y + rows * falling.x] > 0 &&
                          IsBrickNumber(gameState->NextBrick());
    if (!playable && !numbers->empty())
        Log::Warning("[BricksGameController] The saved game \"{}\" cannot go on; a new one starts", GameId());
    return playable;
}

std::vector<int> BricksGameController::FieldNumbers() const {
    const int rows = base.bricksCount.y;
    std::vector<int> numbers(static_cast<std::size_t>(base.bricksCount.x * rows), 0);
    for (int x = 0; x < base.bricksCount.x; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (const NumberedBrick* brick = field[x][y]) numbers[y + rows * x] = brick->Number();
        }
    }
    return numbers;
}

void BricksGameController::SaveGame() {
    SaveGame(FieldNumbers(), nextBrick->Number());
}

void BricksGameController::SaveGame(std::vector<int> numbers, int next) {
    gameState->SetField(std::move(numbers));
    gameState->SetCurrentBrick(currentBrick);
    gameState->SetNextBrick(next);
    UserProgress::Current().SaveGameStateWithCoins(GameId());
}

// Falling and moving.

void BricksGameController::OnUpdate() {
    // Returning before the time is added keeps a pause from counting, so a brick does not hurry on
    // after a chain or a popup.
    if (isAnimating || popupShow) return;
    timeSinceMoveDown += Time::Delta();
    if (isFalling) {
        // A fallSpeed of 12 gives 0.5 / 12, about 0.042 s a row, and a speed of 1 gives 0.5 s.
        // Subtracting the step instead of clearing the timer carries the remainder over to the
        // next frame.
        const float step = 0.5f / view.fallSpeed;
        if (timeSinceMoveDown < step) return;
        timeSinceMoveDown -= step;
        MoveDown();
        if (isFalling || isAnimating) return;
    }
    const float step = 0.5f / view.speed;
    if (timeSinceMoveDown >= step) {
        timeSinceMoveDown -= step;
        MoveDown();
    }
}

void BricksGameController::MoveDown() {
    Log::Info("Move down");
    const Cell below{currentBrick.x, currentBrick.y - 1};
    if (currentBrick.y > 0 && !field[below.x][below.y]) {
        NumberedBrick* brick = field[currentBrick.x][currentBrick.y];
        PlaceInGrid(nullptr, currentBrick);
        PlaceInGrid(brick, below);
        currentBrick = below;
        brick->GetNode().SetPosition(GetBrickPosition(below));
        SaveGame();
        return;
    }
    Land();
}

void BricksGameController::Land() {
    SetIsAnimating(true);
    // SetIsAnimating has just cleared isMoved. Clearing touchCounts as well keeps the rest of this
    // touch from dropping the next brick.
    touchCounts = false;
    if (view.landingSfx) view.landingSfx->Play();
    field[currentBrick.x][currentBrick.y]->DoLandingAnimation();
    Then(SETTLE_SECONDS, [this] {
        isAnimating = false;
        Merge({currentBrick}, [this] { OnChainEnded(); });
    });
}

// Once the game is put away no timer starts, because the loop in SettleChain runs the step
// instead.
void BricksGameController::Then(float seconds, Action step) {
    pending = std::move(step);
    if (!putAway) Invoke(seconds, [this] { RunPending(); });
}

void BricksGameController::RunPending() {
    // pending is emptied before the step runs, since the step may set its own successor, which
    // clearing afterwards would lose. A timer that fires after the chain was settled finds nothing
    // to run.
    if (const Action step = std::exchange(pending, {})) step();
}

// Each step may leave another in pending, now without a timer, so the loop runs until none is
// left. It comes to an end because a pass that merges removes at least one brick, and a pass that
// merges nothing goes to OnChainEnded, which sets no further step.
void BricksGameController::SettleChain() {
    putAway = true;
    while (pending) RunPending();
}

void BricksGameController::OnLeft() {
    if (isAnimating || isFalling) return;
    Move(currentBrick.x - 1);
}

void BricksGameController::OnRight() {
    if (isAnimating || isFalling) return;
    Move(currentBrick.x + 1);
}

// Callers check isAnimating and isFalling themselves. Nothing is saved here: the new column is
// written by the next SaveGame.
void BricksGameController::Move(int column) {
    if (column < 0 || column >= base.bricksCount.x || field[column][currentBrick.y]) return;
    NumberedBrick* brick = field[currentBrick.x][currentBrick.y];
    PlaceInGrid(nullptr, currentBrick);
    currentBrick.x = column;
    PlaceInGrid(brick, currentBrick);
    brick->GetNode().SetPosition(GetBrickPosition(currentBrick));
    if (view.moveSfx) view.moveSfx->Play();
}

void BricksGameController::OnPress() {
    // A touch that begins during an animation cannot arm a drop, though its column requests can
    // still move the next brick.
    touchCounts = !isAnimating;
}

void BricksGameController::OnTapMove(int column) {
    // Set before the guards below, so a request for the brick's own column moves nothing but still
    // lets OnDown drop it.
    if (touchCounts) isMoved = true;
    if (isAnimating || isFalling || column < 0 || column >= base.bricksCount.x || column == currentBrick.x) return;
    const int step = column > currentBrick.x ? 1 : -1;
    // From column 2 to 4 this tests 3 and 4 in the current row. One brick in the way cancels the
    // whole move; the falling brick does not stop halfway.
    for (int x = currentBrick.x + step; x != column + step; x += step) {
        if (field[x][currentBrick.y]) return;
    }
    Move(column);
}

void BricksGameController::OnDown() {
    if (!isMoved) return;
    OnDrop();
}

void BricksGameController::OnDrop() {
    if (isAnimating || isFalling) return;
    timeSinceMoveDown = 0;
    // Stays true through landing and merging until OnChainEnded, which shuts out side moves
    // meanwhile.
    isFalling = true;
    MoveDown();
}

// Merging.

void BricksGameController::Merge(std::vector<Cell> toMerge, Action onComplete) {
    SetIsAnimating(true);
    auto pass = std::make_shared<MergePass>();
    pass->onComplete = std::move(onComplete);
    // The pass itself holds a count while it starts the areas, for on a long frame an area may arrive at once.
    pass->travelling = 1;
    const auto adjacent = [this](Cell cell) { return GetAdjacentCoords(cell); };
    bool merged = false;
    for (const Cell cell : toMerge) {
        const NumberedBrick* target = field[cell.x][cell.y];
        if (!target) continue;
        const auto sameNumber = [number = target->Number()](const NumberedBrick* brick) {
            return brick && brick->Number() == number;
        };
        // The target cell has to come first in the area, since the loops below treat every later
        // entry as a brick that travels to it.
        const std::vector<Cell> area = WaveAlgorithm::GetArea(field, cell, adjacent, sameNumber);
        if (area.size() < 2) continue;
        merged = true;
        pass->chain.insert(pass->chain.end(), area.begin(), area.end());
        auto paths = std::make_shared<std::vector<BrickPath>>();
        for (auto other = area.begin() + 1; other != area.end(); ++other) {
            std::vector<Cell> path = WaveAlgorithm::GetPath(field, *other, cell, adjacent, sameNumber);
            // The path starts with the brick's own cell, which is no step. All paths are found
            // before any brick of the area leaves the grid, because the search runs over cells
            // with the same number.
            path.erase(path.begin());
            paths->push_back({field[other->x][other->y], std::move(path)});
        }
        // With these cells emptied, a later cell of toMerge from the same area is skipped, and no
        // brick joins two areas.
        for (auto other = area.begin() + 1; other != area.end(); ++other) PlaceInGrid(nullptr, *other);
        pass->arriving.push_back({cell, static_cast<int>(area.size())});
        ++pass->travelling;
        // A game that is put away leaves its bricks where they are, for they go with it.
        if (!putAway) AnimateMerge(paths, [this, pass, cell] { Upgrade(pass, cell); });
    }
    // A pass without a merge ends the chain: only here is the onComplete that was handed from pass
    // to pass called.
    if (!merged) {
        isAnimating = false;
        pass->onComplete();
        return;
    }
    // This step serves SettleChain, which pays the areas still travelling; in normal play Arrived
    // replaces it first. It must be set before the call to Arrived, which may set the next step
    // itself. The list is copied because Upgrade erases from it.
    pending = [this, pass] {
        for (const MergePass::Arriving& area : std::vector(pass->arriving)) Upgrade(pass, area.target);
    };
    // Gives back the pass's own count. With two areas still on their way, travelling goes from 3
    // to 2, and the second Upgrade brings it to 0.
    Arrived(pass);
}

void BricksGameController::AnimateMerge(std::shared_ptr<std::vector<BrickPath>> brickPaths, Action onComplete) {
    // The longest paths move first, one cell a round, so that bricks gather on the way. With
    // lengths 3 and 1, the far brick takes two steps alone, then both enter the target together.
    std::ranges::stable_sort(*brickPaths, std::greater{}, [](const BrickPath& path) { return path.path.size(); });
    const std::size_t longest = brickPaths->front().path.size();
    if (longest == 0) {
        for (const BrickPath& path : *brickPaths) path.brick->GetNode().Destroy();
        onComplete();
        return;
    }
    // Every brick of this step sets off before any arrival goes on to the next step, which a long frame may bring at
    // once.
    std::vector<std::pair<NumberedBrick*, Cell>> steps;
    for (BrickPath& path : *brickPaths) {
        if (path.path.size() != longest) continue;
        steps.emplace_back(path.brick, path.path.front());
        path.path.erase(path.path.begin());
    }
    auto waiting = std::make_shared<int>(static_cast<int>(steps.size()));
    for (const auto& [brick, next] : steps) {
        brick->DoLocalMove(GetBrickPosition(next), [this, brickPaths, onComplete, waiting] {
            if (--*waiting == 0) AnimateMerge(brickPaths, onComplete);
        });
    }
}

// Once for each area: an area leaves the pass's list as it is paid, so that settling the chain pays only those still on
// their way, and bricks that arrived after all are not paid for again.
void BricksGameController::Upgrade(const std::shared_ptr<MergePass>& pass, Cell cell) {
    const auto area = std::ranges::find(pass->arriving, cell, &MergePass::Arriving::target);
    if (area == pass->arriving.end()) return;
    const int areaSize = area->size;
    pass->arriving.erase(area);
    NumberedBrick* target = field[cell.x][cell.y];
    // Three bricks of 4 give 4 * 4 = 16, and the score then grows by that new number, 16.
    target->SetNumber(target->Number() * MergeFactor(areaSize));
    if (!putAway) {
        if (view.mergingSfx) view.mergingSfx->Play();
        target->SetColorIndex(GetColorIndex(target->Number()));
        target->DoMergingAnimation();
    }
    gameState->SetScore(gameState->Score() + target->Number());
    pass->lastTarget = target;
    Arrived(pass);
}

// When the last area of the pass has upgraded, the pass goes on as its merge plays: a coin, then gravity, then the
// next pass over every cell that merged or fell.
void BricksGameController::Arrived(const std::shared_ptr<MergePass>& pass) {
    if (--pass->travelling > 0) return;
    Then(SETTLE_SECONDS, [this, pass] {
        DropCoin(pass);
        Normalize([this, pass](std::vector<Cell> moved) {
            pass->chain.insert(pass->chain.end(), moved.begin(), moved.end());
            // The upgraded cells are tried again even if nothing fell, because their new numbers
            // may match a neighbour.
            Merge(pass->chain, pass->onComplete);
        });
    });
}

void BricksGameController::DropCoin(const std::shared_ptr<MergePass>& pass) {
    // Drawn once for each pass that merged, so a chain of three such passes has three chances.
    if (Machine().random.Value() >= base.coinProbability) return;
    // Saved with the field that the chain leaves, or not at all.
    UserProgress::Current().HoldCoins(1);
    if (putAway || !view.coinVFX || !pass->lastTarget) return;
    Node& effect = Instantiate(view.coinVFX, *base.fieldTransform->Parent());
    effect.SetCanvasPosition(pass->lastTarget->GetNode().CanvasPosition());
    Invoke(COIN_EFFECT_SECONDS, [effect = Handle<Node>(effect)] {
        if (effect) effect->Destroy();
    });
}

void BricksGameController::Normalize(std::function<void(std::vector<Cell>)> onComplete) {
    std::vector<Cell> moved;
    std::vector<NumberedBrick*> movers;
    for (int x = 0; x < base.bricksCount.x; ++x) {
        // The lowest free row of the column so far. Bricks in rows 0, 2 and 3 end in rows 0, 1 and
        // 2, and {x, 1} and {x, 2} are reported as moved.
        int floor = 0;
        for (int y = 0; y < base.bricksCount.y; ++y) {
            NumberedBrick* brick = field[x][y];
            if (!brick) continue;
            if (floor != y) {
                PlaceInGrid(nullptr, {x, y});
                PlaceInGrid(brick, {x, floor});
                moved.push_back({x, floor});
                movers.push_back(brick);
            }
            ++floor;
        }
    }
    if (moved.empty()) {
        onComplete({});
        return;
    }
    // Set before the moves start, so that the step is there whenever the first landing ends. In a
    // game put away no move starts, and SettleChain runs this step.
    pending = [moved, onComplete] { onComplete(moved); };
    if (putAway) return;
    for (std::size_t index = 0; index < movers.size(); ++index) {
        NumberedBrick* brick = movers[index];
        const bool first = index == 0;
        brick->DoLocalMove(GetBrickPosition(moved[index]), [this, brick, first] {
            if (!first) {
                brick->DoLandingAnimation();
                return;
            }
            // Only the first brick plays the sound and carries the chain on, so the step runs once
            // however many bricks fell.
            if (view.landingSfx) view.landingSfx->Play();
            brick->DoLandingAnimation([this] { RunPending(); });
        });
    }
}

void BricksGameController::OnChainEnded() {
    // The best brick, and a lost game's threshold, are written with the field too.
    const platform::Preferences::Together together(Machine().preferences);
    isFalling = false;
    currentBrick = {base.bricksCount.x / 2, base.bricksCount.y - 1};
    if (field[currentBrick.x][currentBrick.y]) {
        SetIsAnimating(true);
        // The mark goes in before SaveGame, so that the next load starts a new game.
        gameState->SetIsGameOver(true);
        // With the field, so that what is saved is what the player last saw.
        SaveGame();
        // A game that is being put away ends without its card and its ad.
        if (!putAway) GameOver.Raise();
        return;
    }
    if (putAway) {
        EnterSettled();
        return;
    }
    Spawn(currentBrick, nextBrick->Number());
    SetPreviewNumber(GetRandomNumber());
    NoteBestBrick(GetCurrentMaxNum());
    SaveGame();
}

// The next brick enters the saved field only, for the shown one is going.
void BricksGameController::EnterSettled() {
    std::vector<int> numbers = FieldNumbers();
    numbers[currentBrick.y + base.bricksCount.y * currentBrick.x] = nextBrick->Number();
    const int next = GetRandomNumber();
    // The grid lacks the entering brick, so its number is compared separately.
    NoteBestBrick(std::max(GetCurrentMaxNum(), nextBrick->Number()));
    SaveGame(std::move(numbers), next);
}

void BricksGameController::NoteBestBrick(int largest) {
    // With preMax at 256, a brick of 256 changes nothing and one of 512 raises the mark to 512.
    if (preMax >= largest) return;
    preMax = largest;
    Machine().preferences.SetInt(UserProgress::PRE_MAX_KEY, largest);
    if (putAway) return;
    if (newBestScorePanel) {
        newBestScorePanel->ShowNewBrick(largest);
        // Set only when there is a panel to close: OnUpdate stands still until HidePopup clears
        // it.
        popupShow = true;
    } else {
        Log::Info("newBestScorePanel is null");
    }
}

void BricksGameController::HidePopup() {
    popupShow = false;
    if (newBestScorePanel) newBestScorePanel->Hide();
}

}  // namespace Pellorin::Bricks
