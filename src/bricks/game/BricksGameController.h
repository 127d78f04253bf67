#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bricks/game/BaseGameController.h"
#include "engine/scene/Handle.h"

namespace Pellorin::Bricks {

class Brick;
class BricksGameState;
class NewBestScorePanel;
class PlaySfx;

/// One game of falling bricks. A numbered brick enters at the top of the middle column and falls; the player moves
/// it sideways and may drop it. Landed, it gathers every touching brick of its number, the bricks above the gaps fall,
/// and new groups merge in a chain until none is left. The game ends when the entry cell is taken.
///
/// The controller's node is named after its game id, under which the state is saved after every step.
class BricksGameController final : public BaseGameController {
public:
    /// Exponents of a new brick's number: from the first up to, but not including, the second.
    static constexpr int POW_MIN_LIMIT = 1;
    static constexpr int POW_MAX_LIMIT = 5;
    /// How long a landing or a merge holds the game before it goes on.
    static constexpr float SETTLE_SECONDS = 0.25f;
    static constexpr float COIN_EFFECT_SECONDS = 1.5f;

    struct View {
        /// Rows per half second while falling, and while dropping.
        float speed = 1;
        float fallSpeed = 12;
        /// Holds the preview of the next brick.
        Node* nextBrickPoint = nullptr;
        /// The column strips go here, in column order: they are the touch targets.
        Node* columnsParent = nullptr;
        Template<Brick> columnTemplate;
        bool spawnColumns = true;
        PlaySfx* landingSfx = nullptr;
        PlaySfx* mergingSfx = nullptr;
        /// A step sideways; may be absent.
        PlaySfx* moveSfx = nullptr;
        /// Made where a coin drops, and gone 1.5 s later.
        Template<Node> coinVFX;
    };

    /// A brick on its way to a merge: the cells still to pass, the target last.
    struct BrickPath {
        NumberedBrick* brick = nullptr;
        std::vector<Cell> path;
    };

    BricksGameController(BaseGameController::View base, View view);

    static int GetColorIndex(int number);
    int GetRandomNumber() const;
    /// The largest number on the field, and at least 2.
    int GetCurrentMaxNum() const;

    void OnLeft();
    void OnRight();
    void OnDown();
    /// A drop by key, which needs no column request first.
    void OnDrop();
    void OnPress();
    void OnTapMove(int column);
    void Move(int column);
    void MoveHorizontally(int delta) { Move(currentBrick.x + delta); }
    void MoveDown();

    void HidePopup();
    void ShowPopup() { popupShow = true; }
    bool PopupShow() const { return popupShow; }
    bool IsAnimating() const { return isAnimating; }
    void SetIsAnimating(bool value);
    bool IsFalling() const { return isFalling; }
    bool IsOver() const;
    Cell CurrentBrick() const { return currentBrick; }
    int NextNumber() const;
    void AjustPositon();

    /// The grid as it is saved: entry [y + rows * x], 0 for an empty cell.
    std::vector<int> FieldNumbers() const;
    const std::string& GameId() const;

private:
    struct MergePass;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SubscribeInput();
    void FindNewBestScorePanel();
    void StartNewGame();
    NumberedBrick& Spawn(Cell cell, int number);
    void SpawnNextBrick();
    void SpawnStartingBricks();
    void SpawnColumns();
    bool LoadGame();
    bool IsSavedFieldPlayable() const;
    void SaveGame();
    void SaveGame(std::vector<int> numbers, int next);
    void SetPreviewNumber(int number);

    void Land();
    /// The chain waits for `step`: `seconds` of game time, or none once the game is put away.
    void Then(float seconds, Action step);
    void RunPending();
    /// Runs what is left of a chain at once, without showing it.
    void SettleChain();
    void Merge(std::vector<Cell> toMerge, Action onComplete);
    void AnimateMerge(std::shared_ptr<std::vector<BrickPath>> brickPaths, Action onComplete);
    void Upgrade(const std::shared_ptr<MergePass>& pass, Cell target);
    void Arrived(const std::shared_ptr<MergePass>& pass);
    void DropCoin(const std::shared_ptr<MergePass>& pass);
    void Normalize(std::function<void(std::vector<Cell>)> onComplete);
    void OnChainEnded();
    void EnterSettled();
    void NoteBestBrick(int largest);
    void PlaceInGrid(NumberedBrick* brick, Cell cell) { field[cell.x][cell.y] = brick; }

    View view;
    NumberedBrick* nextBrick = nullptr;
    Handle<NewBestScorePanel> newBestScorePanel;
    BricksGameState* gameState = nullptr;
    Cell currentBrick;
    float timeSinceMoveDown = 0;
    bool isFalling = false;
    bool isAnimating = false;
    bool isMoved = false;
    bool popupShow = false;
    /// Column requests count towards a drop only from a touch that began while the brick could be moved.
    bool touchCounts = false;
    /// What the chain under way does next, once its wait is over.
    Action pending;
    /// The game is put away: what is left of its chain runs at once, and nothing more is shown.
    bool putAway = false;
    int preMax = 256;
};

}  // namespace Pellorin::Bricks
