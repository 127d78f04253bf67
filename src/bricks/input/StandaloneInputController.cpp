#include "bricks/input/StandaloneInputController.h"

#include "engine/Engine.h"

namespace Pellorin::Bricks {

void StandaloneInputController::OnUpdate() {
    const Engine& engine = Engine::Current();
    if (engine.KeyDown(platform::Key::Left)) OnLeft();
    if (engine.KeyDown(platform::Key::Right)) OnRight();
    if (engine.KeyDown(platform::Key::Down)) OnDrop();
}

}  // namespace Pellorin::Bricks
