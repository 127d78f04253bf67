#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/SharedText.h"

/// A JSON tree whose objects keep their keys in insertion order.
///
/// Reading never fails, because a save file may hold anything: a missing key is an absent node, and a node of
/// the wrong kind reads as 0, false or empty. For assets, which must be right, see `Config`.
class Json {
public:
    struct Member;
    /// Finished JSON text, which the writer copies as it stands, or shares: see `ToSharedText`.
    struct Verbatim {
        SharedText text;

        bool operator==(const Verbatim&) const = default;
    };
    enum class Kind { Absent, Bool, Integer, Float, Double, String, Array, Object, Verbatim };

    Json();
    Json(bool flag);
    Json(std::int64_t number);
    Json(float number);
    Json(double number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    Json(Verbatim text);
    Json(std::vector<Json> items);
    template <class T>
    requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>)) Json(T number)
        : Json(static_cast<std::int64_t>(number)) {}
    template <class T>
    Json(const std::vector<T>& items) : Json(std::vector<Json>(items.begin(), items.end())) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Object();
    static Json Object(std::initializer_list<Member> members);
    static Json Array();

    /// Nothing for text that is not JSON, is nested absurdly deep, or holds bad UTF-8 or a number beyond a double.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

    /// Adds or replaces a member; an absent node becomes an object.
    Json& Set(std::string key, Json member);
    /// `Set` without the search, for filling a large object with keys that are known to differ.
    Json& SetNew(std::string key, Json member);
    /// Appends an item; an absent node becomes an array.
    Json& Add(Json item);

    Kind GetKind() const;
    bool Exists() const { return GetKind() != Kind::Absent; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsNumber() const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    /// The number of items or members.
    int Count() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// Numbers, and strings that hold one. What does not fit the type is brought to its nearest end.
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    /// Booleans, and the strings "true" and "false" in any letter case.
    bool AsBool() const;
    /// Strings as they are, numbers and booleans in their text form.
    std::string AsString() const;

    /// The text without whitespace. Numbers take their shortest exact form (3, 12.5, 1E+20, 1E-07) in every locale.
    /// Throws std::invalid_argument for an absent value or a number that is not finite.
    std::string ToString() const;
    /// The same text, in which each verbatim text is shared rather than copied.
    SharedText ToSharedText() const;

    /// Numbers are equal when they are written alike, so a tree equals what its text reads back as.
    bool operator==(const Json& other) const;

private:
    class Reader;
    class Writer;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, std::vector<Json>, std::vector<Member>,
                 Verbatim>
        value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};
