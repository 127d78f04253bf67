#pragma once

namespace platform {

/// What a key means, whatever the keyboard's layout: the digits come from the top row and from the keypad alike, and
/// `Undo` is Control+Z. Letters and digits held with Control, Alt or the system key are someone else's shortcut.
enum class Key {
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    N,
    Undo
};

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
    /// A key held down, typing again; only the arrows do.
    bool repeat = false;
};

}  // namespace platform
