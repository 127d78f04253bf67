/*
 * Turns JSON into text, XORs text with a key and changes the case of letters. The XOR works on
 * decoded characters rather than bytes: each is taken off the front of the text, scrambled and
 * encoded again, so the result keeps the UTF-8 form. With a key from 0 to 1023, a second pass with
 * the same key restores the text.
 */
#include <algorithm>
#include <bit>
#include <stdexcept>

#include "framework/Utilities.h"
#include "platform/Json.h"

namespace Pellorin::Utilities {
namespace {

constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr int BITS_PER_SURROGATE = 10;
constexpr int BITS_PER_TRAIL_BYTE = 6;
constexpr unsigned TRAIL_MARK = 0x80;
constexpr unsigned TRAIL_MASK = 0x3F;

/// Takes one UTF-8 character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int marks = std::countl_one(lead);
    const std::size_t length = std::max(marks, 1);
    // A lone trail byte, a lead byte that promises more than four bytes and a character cut off by
    // the end of the text are all refused before the trail bytes are read.
    if (marks == 1 || marks > 4 || length > text.size()) throw std::invalid_argument("the text is not UTF-8");

    // The mask strips the length marks from the lead byte. For 0xC3 0xA9 there are two marks, so
    // the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x7F >> marks);
    for (const unsigned char trail : text.substr(1, length - 1)) {
        if (std::countl_one(trail) != 1) throw std::invalid_argument("the text is not UTF-8");
        character = character << BITS_PER_TRAIL_BYTE | (trail & TRAIL_MASK);
    }
    text.remove_prefix(length);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr unsigned LEAD_MARKS[] = {0, 0xC0, 0xE0, 0xF0};
    // Counts the trail bytes, 0 to 3, which also picks the lead marks: 0xE9 needs one, so its lead
    // is 0xC0 | 3.
    int trails = (character >= 0x80) + (character >= 0x800) + (character >= FIRST_PAIRED);
    text += static_cast<char>(LEAD_MARKS[trails] | character >> (trails * BITS_PER_TRAIL_BYTE));
    // The count drops before the body uses it, so the highest six bits left are written first.
    while (trails-- > 0) {
        text += static_cast<char>(TRAIL_MARK | (character >> (trails * BITS_PER_TRAIL_BYTE) & TRAIL_MASK));
    }
}

/// A character beyond the first plane is two code units, each of which carries ten of its bits.
char32_t Scramble(char32_t character, char32_t key) {
    if (character < FIRST_PAIRED) return character ^ key;
    // Taking off the offset leaves twenty bits, and the key is applied to each half of ten. With
    // key 1, 0x1F600 becomes 0xF600 ^ 0x401 = 0xF201, and so 0x1F201.
    return ((character - FIRST_PAIRED) ^ (key << BITS_PER_SURROGATE | key)) + FIRST_PAIRED;
}

}  // namespace

std::string ConvertToJsonString(const Json& data, bool addQuoteEscapes) {
    std::string text = data.ToString();
    if (!addQuoteEscapes) return text;

    std::string escaped;
    bool afterBackslash = false;
    for (const char letter : text) {
        // A quote that already has its own backslash gets no second one.
        if (letter == '"' && !afterBackslash) escaped += '\\';
        escaped += letter;
        // A backslash that is itself escaped does not count, so a quote after a pair of them is
        // still escaped.
        afterBackslash = letter == '\\' && !afterBackslash;
    }
    return escaped;
}

std::string EncryptDecrypt(std::string_view text, int key) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) AppendCharacter(result, Scramble(TakeCharacter(text), key));
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        // Bytes of characters outside ASCII fall outside this range and pass through unchanged.
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), CharToLower);
    return lower;
}

}  // namespace Pellorin::Utilities
