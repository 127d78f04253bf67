/*
 * Checks which game key, if any, a key stroke stands for across keyboard layouts. Each row gives
 * the symbol the layout writes, the key's place named by its US character, and the modifiers held.
 * LetterOrDigit has to weigh these against each other, and the rows differ in small steps so that
 * a wrong priority between symbol and place shows up.
 */
#include <gmock/gmock.h>

#include "platform/KeyReading.h"

namespace platform {
namespace {

// A stroke and the key it must be read as. The layout is a label for failure messages and takes no
// part in the reading.
struct Reading {
    const char* layout;
    KeyStroke stroke;
    // Empty where the stroke means nothing to the game.
    std::optional<Key> key;
};

/// Each layout's symbol at a place, as its keyboard map has it.
TEST(KeyReading, LatinLettersAreReadAsWrittenOthersByTheirPlaceAndDigitsAlwaysByPlace) {
    // A Latin letter counts as written: on AZERTY the key at Q writes a and is Key::A, while the
    // key at A writes q and is nothing, with no falling back to its place. ASCII punctuation does
    // not fall back either. A symbol of another script does: U+0442 at N is Key::N. Digits go by
    // place, so & at 1 is Digit1. Control turns Z into Undo, by the same rules, and voids other
    // keys. Shift spoils Undo but not a plain letter.
    const Reading readings[] = {
        {"US", {.symbol = U'n', .place = 'n'}, Key::N},
        {"US, with Shift", {.symbol = U'n', .place = 'n', .shift = true}, Key::N},
        {"US", {.symbol = U'g', .place = 'g'}, Key::G},
        {"US", {.symbol = U'h', .place = 'h'}, std::nullopt},
        {"US", {.symbol = U'z', .place = 'z', .control = true}, Key::Undo},
        {"US, Control and Shift", {.symbol = U'z', .place = 'z', .shift = true, .control = true}, std::nullopt},
        {"US, Alt", {.symbol = U'n', .place = 'n', .otherModifier = true}, std::nullopt},
        {"US, Control", {.symbol = U'n', .place = 'n', .control = true}, std::nullopt},
        {"US, the keypad", {.symbol = U'1', .place = '1'}, Key::Digit1},
        {"US, Control", {.symbol = U'5', .place = '5', .control = true}, std::nullopt},
        {"AZERTY, digits under Shift", {.symbol = U'&', .place = '1'}, Key::Digit1},
        {"AZERTY, digits under Shift", {.symbol = U'\u00e7', .place = '9'}, Key::Digit9},
        {"AZERTY", {.symbol = U'a', .place = 'q'}, Key::A},
        {"AZERTY", {.symbol = U'q', .place = 'a'}, std::nullopt},
        {"AZERTY", {.symbol = U'z', .place = 'w', .control = true}, Key::Undo},
        {"AZERTY", {.symbol = U'w', .place = 'z', .control = true}, std::nullopt},
        {"AZERTY", {.symbol = U',', .place = 'm'}, std::nullopt},
        {"QWERTZ", {.symbol = U'z', .place = 'y', .control = true}, Key::Undo},
        {"QWERTZ", {.symbol = U'y', .place = 'z', .control = true}, std::nullopt},
        {"Dvorak", {.symbol = U'b', .place = 'n'}, Key::B},
        {"Dvorak, punctuation at Z", {.symbol = U';', .place = 'z', .control = true}, std::nullopt},
        {"Russian", {.symbol = U'\u0442', .place = 'n'}, Key::N},
        {"Russian", {.symbol = U'\u0444', .place = 'a'}, Key::A},
        {"Russian", {.symbol = U'\u043f', .place = 'g'}, Key::G},
        {"Russian", {.symbol = U'\u044f', .place = 'z', .control = true}, Key::Undo},
        {"Russian", {.symbol = U'\u0442', .place = 'n', .control = true}, std::nullopt},
        {"Russian", {.symbol = U'\u0440', .place = 'h'}, std::nullopt},
        {"Greek", {.symbol = U'\u03bd', .place = 'n'}, Key::N},
        {"Greek", {.symbol = U'\u03b6', .place = 'z', .control = true}, Key::Undo},
        {"Hebrew", {.symbol = U'\u05de', .place = 'n'}, Key::N},
        {"Thai, a vowel sign", {.symbol = U'\u0e37', .place = 'n'}, Key::N},
        {"Arabic, a ligature", {.symbol = U'\ufefb', .place = 'b'}, Key::B},
        {"a key of no place", {.symbol = U'\u0442'}, std::nullopt},
        {"a key that writes nothing", {.place = 'n'}, std::nullopt},
    };
    for (const Reading& reading : readings) {
        // The symbol is shown as a hexadecimal code point, since a vowel sign or a ligature may be
        // unreadable in a terminal.
        SCOPED_TRACE(testing::Message() << reading.layout << ": U+" << std::hex
                                        << static_cast<unsigned>(reading.stroke.symbol) << " at '"
                                        << reading.stroke.place << "'");
        EXPECT_EQ(LetterOrDigit(reading.stroke), reading.key);
    }
}

}  // namespace
}  // namespace platform
