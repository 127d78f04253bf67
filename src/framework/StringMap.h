#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Pellorin {

struct StringHash : std::hash<std::string_view> {
    using is_transparent = void;
};

/// A hash map that is searched with a view, without making a string of it.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace Pellorin
