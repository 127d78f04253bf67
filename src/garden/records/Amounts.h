#pragma once

#include <cstdint>
#include <string>

// Arithmetic that stays defined whatever a save file held.
namespace Amounts {

/// Kept from 0 to the largest int.
int Sum(int amount, int change);
/// Cuts off the fraction.
std::int64_t WholeSeconds(double seconds);
/// Unix seconds as decimal text, and back; `fallback` for a text that is no finite number.
std::string TimeToText(double unixSeconds);
double TimeFromText(const std::string& text, double fallback);

}  // namespace Amounts
