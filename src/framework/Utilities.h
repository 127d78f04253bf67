#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Json;

/// Stateless helpers. The less common ones are declared in framework/utilities/, under the same namespace.
namespace Pellorin::Utilities {

// Time.
/// Since 1970-01-01 00:00 UTC.
double SystemTimeInMilliseconds();
double SystemTimeInSeconds();
/// Whole seconds until 23:59:59, local time.
std::int64_t TodayLeftTime();
/// "07:05"; minutes are not reduced to hours.
std::string FormatTimer(double seconds);
/// "27:03:09", or in date mode "1d 03h 03m ": parts that are 0 are left out, and so are the seconds beyond an hour.
std::string FormatDateTimer(double seconds, bool dateMode);

// Text.
/// With `addQuoteEscapes`, the quotation marks round keys and strings are escaped.
std::string ConvertToJsonString(const Json& data, bool addQuoteEscapes = false);
/// A larger key could turn a character into half of a surrogate pair.
inline constexpr int MAX_SCRAMBLING_KEY = 0x3FF;
/// Combines each UTF-16 code unit with the key by exclusive or. Throws std::invalid_argument for bad UTF-8.
std::string EncryptDecrypt(std::string_view text, int key);
constexpr char CharToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}
/// Changes 'A' to 'Z' only.
std::string ToLower(std::string_view text);
/// Changes 'a' to 'z' only.
std::string ToUpper(std::string_view text);

// Numbers.
constexpr float EaseIn(float t) {
    return t * t * t;
}
constexpr float EaseOut(float t) {
    return 1 - EaseIn(1 - t);
}

}  // namespace Pellorin::Utilities
