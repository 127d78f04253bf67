#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "platform/Log.h"

namespace Pellorin::Utilities {

/// Counter-clockwise.
inline Vec2 Rotate(Vec2 vector, float degrees) {
    return vector.Rotated(degrees);
}

/// 1 when either number is below 2.
int GCD(int first, int second);
/// 32 lower-case hexadecimal digits. A character outside ASCII counts as a question mark.
std::string CalculateMD5Hash(std::string_view text);

template <class T>
void SwapValue(T& first, T& second) {
    std::swap(first, second);
}

/// Whether both hold the same elements in any order. It takes each matched pair out of the lists.
template <class T>
bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    for (; !list1.empty(); list1.pop_back()) {
        const auto match = std::ranges::find(list2, list1.back());
        if (match == list2.end()) return false;
        list2.erase(match);
    }
    return true;
}

/// Removes the elements for which `func` is true, asking from the last to the first.
template <class T, class Predicate>
void Filter(std::vector<T>& list, Predicate func) {
    list.erase(list.begin(), std::remove_if(list.rbegin(), list.rend(), func).base());
}

template <class T, class Function>
auto Map(const std::vector<T>& list, Function func) {
    std::vector<std::decay_t<std::invoke_result_t<Function, const T&>>> mapped;
    for (const T& element : list) mapped.push_back(func(element));
    return mapped;
}

template <class T>
void PrintList(const std::vector<T>& list) {
    std::string line;
    std::string_view separator;
    for (const T& element : list) line += fmt::format("{}{}", std::exchange(separator, ", "), element);
    Log::Info("{}", line);
}

}  // namespace Pellorin::Utilities
