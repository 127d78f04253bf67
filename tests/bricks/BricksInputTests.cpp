/*
 * Feeds drags and key presses to the two input components and compares the commands they raise, in
 * order, with the expected ones.
 */
#include <gmock/gmock.h>

#include "bricks/input/PointerInputController.h"
#include "bricks/input/StandaloneInputController.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin::Bricks;
using testing::ElementsAreArray;

/// Writes down the commands that the input components raise.
class BricksInput : public EngineTest {
protected:
    BricksInput() {
        InputController::Events& commands = InputController::Commands();
        commands.Left.Subscribe(Scene(), [this] { heard.push_back("left"); });
        commands.Right.Subscribe(Scene(), [this] { heard.push_back("right"); });
        commands.Down.Subscribe(Scene(), [this] { heard.push_back("down"); });
        commands.Drop.Subscribe(Scene(), [this] { heard.push_back("drop"); });
        Node& pad = Scene().AddChild("pad");
        pad.BlockTouches();
        pad.Add<PointerInputController>();
        Scene().Add<StandaloneInputController>();
        Frame();
    }

    // Empties the list as it returns it, so each gesture is judged only by its own commands.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

// The distance decides: 170 makes two steps, 60 makes one, and 15 is too short for a step and
// counts as a tap. A tap raises Down, whereas the down arrow raises Drop.
TEST_F(BricksInput, DragsStepSwipesMoveAndTapsDrop) {
    const Vec2 middle{540, 960};
    const struct {
        const char* name;
        Vec2 to;
        std::vector<std::string> heard;
    } gestures[]{
        {"a slow drag of 170", middle + Vec2{170, 0}, {"right", "right"}},
        {"a tap that ends 15 to the right", middle + Vec2{15, 0}, {"down"}},
        {"a drag of 60 to the left", middle + Vec2{-60, 0}, {"left"}},
    };
    for (const auto& gesture : gestures) {
        Drag(middle, gesture.to);
        EXPECT_THAT(Take(), ElementsAreArray(gesture.heard)) << gesture.name;
    }
}

TEST_F(BricksInput, ArrowsPressedTogetherComeInOrder) {
    // Posted without running a frame, so it arrives together with the Left that follows. Left is
    // still raised first, which moves the brick before it drops.
    Engine::Current().Post({.type = platform::InputEvent::Type::KeyDown, .key = platform::Key::Down});
    Press(platform::Key::Left);
    EXPECT_THAT(Take(), ElementsAreArray({"left", "drop"}));
}

}  // namespace
