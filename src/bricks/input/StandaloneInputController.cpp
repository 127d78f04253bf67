#include "bricks/input/StandaloneInputController.h"

#include "engine/Engine.h"
#include "engine/scene/Time.h"

namespace Pellorin::Bricks {

void StandaloneInputController::OnUpdate() {
    // A held game (paused, locked or minimised) takes no commands.
    if (Time::Scale() == 0) return;
    const Engine& engine = Engine::Current();
    if (engine.KeyDown(platform::Key::Left)) OnLeft();
    if (engine.KeyDown(platform::Key::Right)) OnRight();
    if (engine.KeyDown(platform::Key::Down)) OnDrop();
}

}  // namespace Pellorin::Bricks
