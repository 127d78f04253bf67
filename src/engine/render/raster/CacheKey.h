#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace render {

/// Spells out everything that a cached value depends on. Kept and reused, it makes a look-up allocate nothing.
class CacheKey {
public:
    CacheKey& Restart() {
        bytes.clear();
        return *this;
    }

    /// Numbers, pointers, and records of them that have no padding.
    template <class... Values>
    requires(std::is_trivially_copyable_v<Values>&&...) CacheKey& Add(const Values&... values) {
        (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
        return *this;
    }

    CacheKey& AddText(std::string_view text) {
        Add(text.size());
        bytes += text;
        return *this;
    }

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

}  // namespace render
