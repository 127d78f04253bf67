/*
 * Keeps the events in run-wide storage, where raisers and listeners meet.
 */
#include "bricks/input/InputController.h"

#include "engine/Engine.h"

namespace Pellorin::Bricks {

InputController::Events& InputController::Commands() {
    return RunWide<Events>();
}

}  // namespace Pellorin::Bricks
