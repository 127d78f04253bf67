#include "platform/KeyReading.h"

#include <unicode/uscript.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {
namespace {

constexpr std::pair<char, Key> LETTERS[] = {{'a', Key::A}, {'b', Key::B}, {'c', Key::C}, {'d', Key::D},
                                            {'e', Key::E}, {'f', Key::F}, {'g', Key::G}, {'n', Key::N}};
constexpr Key DIGITS[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                          Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};

UScriptCode ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status);
    return U_SUCCESS(status) ? script : USCRIPT_INVALID_CODE;
}

/// Punctuation, digits, and the marks that any script may carry, belong to no script of their own.
bool OfAScriptOtherThanLatin(char32_t character) {
    constexpr UScriptCode NONE[] = {USCRIPT_INVALID_CODE, USCRIPT_COMMON, USCRIPT_INHERITED, USCRIPT_UNKNOWN,
                                    USCRIPT_LATIN};
    return character != 0 && std::ranges::find(NONE, ScriptOf(character)) == std::end(NONE);
}

/// The Latin letter from 'a' to 'z' that the key stands for, or 0.
char LatinLetter(const KeyStroke& stroke) {
    const char32_t symbol =
        stroke.symbol >= U'A' && stroke.symbol <= U'Z' ? stroke.symbol - U'A' + U'a' : stroke.symbol;
    if (symbol >= U'a' && symbol <= U'z') return static_cast<char>(symbol);
    const bool placeIsALetter = stroke.place >= 'a' && stroke.place <= 'z';
    return placeIsALetter && OfAScriptOtherThanLatin(symbol) ? stroke.place : 0;
}

}  // namespace

std::optional<Key> LetterOrDigit(const KeyStroke& stroke) {
    const char letter = LatinLetter(stroke);
    if (stroke.control || stroke.otherModifier) {
        // Held with one of these, a letter or a digit is a shortcut of the desktop's or of another program's.
        const bool onlyControl = !stroke.shift && !stroke.otherModifier;
        return onlyControl && letter == 'z' ? std::optional(Key::Undo) : std::nullopt;
    }
    if (stroke.place >= '1' && stroke.place <= '9') return DIGITS[stroke.place - '1'];
    const auto found = std::ranges::find(LETTERS, letter, &std::pair<char, Key>::first);
    return found == std::end(LETTERS) ? std::nullopt : std::optional(found->second);
}

}  // namespace platform
