#pragma once

#include "engine/scene/Event.h"

namespace Pellorin::Bricks {

/// Turns the player's gestures or keys into the game's commands. The commands are shared by every input component of
/// the run, and every listener leaves them when it goes.
class InputController {
public:
    struct Events {
        Event<> Left;
        Event<> Right;
        /// A drop that needs a column request since the last landing: the end of a touch.
        Event<> Down;
        /// A drop that needs none: a key.
        Event<> Drop;
        /// A touch has begun; the column requests that follow belong to it.
        Event<> Press;
        /// Go to this column.
        Event<int> Move;
    };

    static Events& Commands();
    static void OnLeft() { Commands().Left.Raise(); }
    static void OnRight() { Commands().Right.Raise(); }
    static void OnDown() { Commands().Down.Raise(); }
    static void OnDrop() { Commands().Drop.Raise(); }
    static void OnPress() { Commands().Press.Raise(); }
    static void OnMove(int value) { Commands().Move.Raise(value); }
};

}  // namespace Pellorin::Bricks
