#pragma once

namespace platform {

enum class Key { Escape, Backspace, Left, Right, Up, Down, Digit1, Digit2, Digit3, Digit4 };

/// What the window reports. Positions are pixels from its top left corner.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        Resized,
        Exposed,
        Paused,
        Resumed,
        FocusGained,
        FocusLost,
        Quit
    };

    Type type;
    float x = 0;
    float y = 0;
    /// Notches turned away from the player.
    float wheel = 0;
    Key key = Key::Escape;
};

}  // namespace platform
