/*
 * Builds the node tree of one game and adds the controller that runs it. The cell size is worked
 * out from the parent's size first, and the frame, the columns, the field, the brick template and
 * the preview's scale all follow from it. The animator's layouts are registered under
 * GameSelector's trigger names, so the selector can resize the field by name without knowing the
 * numbers.
 */
#include "bricks/layout/GameLayout.h"

#include <algorithm>
#include <cmath>

#include "bricks/game/NumberedBrick.h"
#include "bricks/input/TapInputController.h"
#include "bricks/layout/BrickTemplates.h"
#include "bricks/layout/BricksLook.h"
#include "bricks/select/GameSelector.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Animator.h"

namespace Pellorin::Bricks {

namespace {

/// The frame round the field, and the rounding of its corners.
constexpr float FRAME = 18;
constexpr float FRAME_RADIUS = 44;
constexpr float LAYOUT_SECONDS = 0.35f;
/// The field behind the lock or the game-over card.
constexpr float MIDDLE_SCALE = 0.88f;

// Registers a move to one scale and height under a trigger. Both are captured by value, since the
// handler runs long after this call. They are end values and not steps, so a layout can start from
// whichever one the game is in, even halfway through.
void AddLayout(Animator& animator, std::string_view trigger, float scale, float rise) {
    animator.Register(std::string(trigger), [scale, rise](Node& game) {
        // The field changes size while the game stands still, so these run on real time.
        Tween::Scale(game, scale, LAYOUT_SECONDS).SetEase(Ease::OutCubic).Unscaled();
        Tween::Move(game, {0, rise}, LAYOUT_SECONDS).SetEase(Ease::OutCubic).Unscaled();
    });
}

}  // namespace

// The parent must already have its final size, the preset needs at least one column and one row
// because both are divisors, and `parts.nextBrickPoint` must be set, as it is used without a
// check.
BricksGameController& BuildGame(const GamePreset& preset, Node& parent, const GameParts& parts) {
    Node& game = parent.AddChild("game");
    const Vec2 area = parent.Size();
    const Vec2 room = area - Vec2{2 * FRAME, 2 * FRAME};
    // Cells are square, so the tighter direction decides, rounded down to a whole unit. A parent
    // of 1036 by 1536 leaves a room of 1000 by 1500; with 5 columns and 7 rows that gives min(200,
    // 214.3) = 200, a field of 1000 by 1400 and a frame of 1036 by 1436.
    const float cell = std::floor(std::min(room.x / float(preset.columns), room.y / float(preset.rows)));
    const Vec2 fieldSize{cell * float(preset.columns), cell * float(preset.rows)};

    Node& frame = game.AddChild("field_frame").Place(Anchor::Center, {0, 0}, fieldSize + Vec2{2 * FRAME, 2 * FRAME});
    look::ThemedShape(frame, "ground", ColorType::Field, {.radius = FRAME_RADIUS});
    Node& columns = frame.AddChild("columns").Place(Anchor::Center, {0, 0}, fieldSize);
    columns.Add<TapInputController>();
    Node& field = frame.AddChild("field").Place(Anchor::Center, {0, 0}, fieldSize);

    // The preview shows a brick of the field at the size of its place.
    parts.nextBrickPoint->SetScale(parts.previewSize / cell);

    // The animator sits on the game's root node, so a layout scales and moves the frame, columns
    // and field together and their cells stay aligned.
    Animator& animator = game.Add<Animator>();
    AddLayout(animator, GameSelector::BigField, 1, 0);
    AddLayout(animator, GameSelector::MiddleField, MIDDLE_SCALE, 0);
    // The scale at which the full height fits above the floor, capped by `parts.smallScale`. With
    // a height of 1600 and a floor of 800 it is min(0.56, 0.5) = 0.5; with a floor of 400 the cap
    // of 0.56 wins over 0.75. The floor must stay below the height, or the scale drops to zero or
    // less.
    const float smallScale = std::min(parts.smallScale, (area.y - parts.smallFloor) / area.y);
    // Half the floor is the distance from the middle of the whole area to the middle of the part
    // above the floor: for 1600 and 800 the game rises by 400.
    AddLayout(animator, GameSelector::SmallField, smallScale, parts.smallFloor / 2);

    // The controller shares the root node with the animator and points at nodes below it, so
    // destroying that one node removes the whole game.
    return game.Add<BricksGameController>(BaseGameController::View{.bricksCount = {preset.columns, preset.rows},
                                                                   .fieldTransform = &field,
                                                                   .brickTemplate = NumberedBrickTemplate({cell, cell}),
                                                                   .coinProbability = preset.coinProbability,
                                                                   .fieldAnimator = &animator},
                                          BricksGameController::View{.speed = preset.speed,
                                                                     .fallSpeed = preset.fallSpeed,
                                                                     .nextBrickPoint = parts.nextBrickPoint,
                                                                     .columnsParent = &columns,
                                                                     .columnTemplate = ColumnTemplate(),
                                                                     .landingSfx = parts.landingSfx,
                                                                     .mergingSfx = parts.mergingSfx,
                                                                     .moveSfx = parts.moveSfx,
                                                                     .coinVFX = CoinEffectTemplate()});
}

}  // namespace Pellorin::Bricks
