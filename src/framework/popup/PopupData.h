#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Pellorin {

/// What goes into a popup or comes out of it: `PopupData(mode, "easy", 3)`. Literals and views are kept as std::string.
class PopupData {
public:
    PopupData() = default;

    template <class First, class... Rest>
    requires(sizeof...(Rest) > 0 ||
             !std::is_same_v<std::remove_cvref_t<First>, PopupData>) explicit PopupData(First&& first, Rest&&... rest) {
        Add(std::forward<First>(first));
        (Add(std::forward<Rest>(rest)), ...);
    }

    int Count() const { return static_cast<int>(values.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }

    /// `T` is exactly the type that was put in; anything else throws std::invalid_argument.
    template <class T>
    T Get(int index) const {
        const T* value = Has(index) ? std::any_cast<T>(&values[index]) : nullptr;
        if (!value) Fail(index, typeid(T));
        return *value;
    }

private:
    template <class T>
    void Add(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, std::string_view>) {
            values.emplace_back(std::string(value));
        } else {
            values.emplace_back(std::forward<T>(value));
        }
    }

    [[noreturn]] void Fail(int index, const std::type_info& wanted) const;

    std::vector<std::any> values;
};

}  // namespace Pellorin
