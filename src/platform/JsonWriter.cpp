/*
 * Writes a Json tree as compact JSON text. Write picks the overload for the alternative that a
 * node holds, and the overloads for arrays and objects call Write again for their children, so the
 * recursion is as deep as the tree. Text gathers in `output`; with sharing on, it is cut wherever
 * a verbatim text comes, whose pieces are appended as they are, and TakeText adds the remainder.
 * An absent value or a number that is not finite throws, which abandons the whole document.
 */
#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/Json.h"

namespace {

/// Magnitudes outside this range take the exponent form.
constexpr double SMALLEST_PLAIN_NUMBER = 1e-4;
constexpr double LARGEST_PLAIN_NUMBER = 1e15;
// Room for the longest results: 20 characters for the lowest 64-bit integer, and 24 for a double
// such as -2.2250738585072014E-308. That is why the error code of to_chars is not looked at.
constexpr std::size_t MAX_NUMBER_LENGTH = 32;
constexpr std::string_view REPLACEMENT_CHARACTER = "\uFFFD";

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

bool IsPlain(char byte) {
    // The ASCII test is needed where char is unsigned: there the bytes of a UTF-8 character would
    // pass the comparison with the space.
    return IsAscii(byte) && byte >= ' ' && byte != '"' && byte != '\\';
}

std::string Escaped(char character) {
    constexpr std::string_view CHARACTERS = "\"\\\b\f\n\r\t";
    constexpr std::string_view LETTERS = "\"\\bfnrt";
    const std::size_t position = CHARACTERS.find(character);
    if (position == std::string_view::npos) return fmt::format("\\u{:04x}", static_cast<int>(character));
    return {'\\', LETTERS[position]};
}

/// The length of the UTF-8 character that starts the text, or 0 when it is malformed.
std::size_t CharacterLength(std::string_view text) {
    const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
    // GLib reports malformed or cut-off text with values that are no valid characters, so this one
    // test catches both.
    return g_unichar_validate(character) ? g_unichar_to_utf8(character, nullptr) : 0;
}

}  // namespace

class Json::Writer {
public:
    void Write(const Json& node) {
        std::visit([this](const auto& alternative) { WriteValue(alternative); }, node.value);
    }

    /// Takes the text written so far.
    SharedText TakeText() {
        Flush();
        return std::move(shared);
    }

    /// Whether verbatim texts are shared rather than copied into `output`: see `TakeText`.
    bool sharing = false;
    std::string output;

private:
    void Flush() {
        shared.Append(std::move(output));
        // A moved-from string may hold anything, so it is emptied before it is written to again.
        output.clear();
    }

    SharedText shared;

    void WriteValue(std::monostate) { throw std::invalid_argument("an absent value cannot be written as JSON"); }
    void WriteValue(bool flag) { output += flag ? "true" : "false"; }
    void WriteValue(const Verbatim& verbatim) {
        if (!sharing) {
            for (const SharedText::Piece& piece : verbatim.text.Pieces()) output += *piece;
            return;
        }
        // What was written before the verbatim text must go ahead of it, or the pieces would be
        // out of order.
        Flush();
        for (const SharedText::Piece& piece : verbatim.text.Pieces()) shared.Append(piece);
    }

    void WriteValue(std::int64_t number) {
        char digits[MAX_NUMBER_LENGTH];
        output.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
    }

    // A template, so that a float keeps its own shortest digits: 0.1f is written as 0.1, where a
    // conversion to double would give 0.10000000149011612.
    template <std::floating_point Number>
    void WriteValue(Number number) {
        if (!std::isfinite(number))
            throw std::invalid_argument("a number that is not finite cannot be written as JSON");
        // Zero lies below the plain range and would come out as 0E+00. This way it is 0, and
        // negative zero loses its sign.
        if (number == 0) return WriteValue(std::int64_t{0});
        const Number magnitude = std::abs(number);
        const bool isPlain = magnitude >= Number(SMALLEST_PLAIN_NUMBER) && magnitude < Number(LARGEST_PLAIN_NUMBER);
        const auto form = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
        char digits[MAX_NUMBER_LENGTH];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // value: 0.25 stays 0.25, and 0.00005 becomes 5E-05.
        char* const end = std::to_chars(digits, std::end(digits), number, form).ptr;
        std::replace(digits, end, 'e', 'E');
        output.append(digits, end - digits);
    }

    void WriteValue(const std::string& text) {
        output += '"';
        std::string_view rest = text;
        while (!rest.empty()) rest.remove_prefix(WriteStartOf(rest));
        output += '"';
    }

    /// Returns how many bytes it took. Bad UTF-8 is replaced, since it would make the whole file unreadable.
    std::size_t WriteStartOf(std::string_view text) {
        // Needs text that is not empty, and takes at least one byte, so the caller's loop ends.
        // For a"b the calls take the run a, then the quote as an escape, then b. A malformed byte
        // is replaced by itself, and reading resumes at the next one.
        std::size_t length = 0;
        while (length < text.size() && IsPlain(text[length])) ++length;
        if (!IsAscii(text.front())) length = CharacterLength(text);
        if (length > 0) {
            output += text.substr(0, length);
            return length;
        }
        output += IsAscii(text.front()) ? Escaped(text.front()) : std::string(REPLACEMENT_CHARACTER);
        return 1;
    }

    void WriteValue(const std::vector<Json>& items) {
        output += '[';
        for (const Json& item : items) {
            // The first item is known by its address, so no comma comes before it.
            if (&item != items.data()) output += ',';
            Write(item);
        }
        output += ']';
    }

    void WriteValue(const std::vector<Member>& members) {
        output += '{';
        for (const Member& member : members) {
            if (&member != members.data()) output += ',';
            WriteValue(member.key);
            output += ':';
            Write(member.value);
        }
        output += '}';
    }
};

std::string Json::ToString() const {
    Writer writer;
    writer.Write(*this);
    return std::move(writer.output);
}

SharedText Json::ToSharedText() const {
    Writer writer;
    writer.sharing = true;
    writer.Write(*this);
    return writer.TakeText();
}
