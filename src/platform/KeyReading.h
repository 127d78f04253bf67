#pragma once

#include <optional>

#include "platform/Input.h"

namespace platform {

/// A key that may write a letter or a digit, as the keyboard reports it.
struct KeyStroke {
    /// What the layout writes with the key, without Shift: a character, or 0 where it writes none.
    char32_t symbol = 0;
    /// Where the key lies, named by what a US keyboard writes there: 'a' to 'z', or '1' to '9' on the top row and on
    /// the number pad alike. 0 elsewhere.
    char place = 0;
    bool shift = false;
    bool control = false;
    /// Alt or the system key.
    bool otherModifier = false;
};

/// What a letter or a digit key means to the game. Digits are read by their place, so that a layout that puts them
/// under Shift types them all the same. A letter is read as the layout writes it where that is a Latin letter (so
/// that Control+Z is on the Z of any Latin layout), and by its place where the layout writes a letter of another
/// script there (Cyrillic, Greek, Hebrew, Thai...), which leaves no key of the game out of reach.
std::optional<Key> LetterOrDigit(const KeyStroke& stroke);

}  // namespace platform
