/*
 * Builds, searches and converts JSON trees held in one variant, `value`. Lookups return
 * references, to a child or to a shared absent node, so chains such as `a["x"]["y"]` work on
 * missing keys. The `As` readers convert between kinds and fall back to 0, false or empty, while
 * `Set`, `SetNew` and `Add` throw `std::bad_variant_access` on a node of another kind.
 */
#include "platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

const Json& AbsentNode() {
    static const Json ABSENT;
    return ABSENT;
}

template <class Number>
std::optional<Number> NumberIn(std::string_view text) {
    // The whole text must be the number: "12px", " 12" and "+12" all give nothing, as does one out
    // of range.
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::int64_t NearestLong(double number) {
    constexpr double LIMIT = 0x1p63;
    if (std::isnan(number)) return 0;
    // The largest 64-bit integer has no exact double, so the test is against 2^63 itself. Casting
    // a double beyond the range would be undefined. Fractions are cut off: -2.9 becomes -2.
    if (number >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(number, -LIMIT));
}

bool SaysTrue(std::string_view text) {
    const auto lowered = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(text, std::string_view("true"), {}, lowered);
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
// Without this overload a literal would become a bool, because the built-in conversion from
// pointer to bool outranks the one to a string class.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(Verbatim text) : value(std::move(text)) {}
Json::Json(std::vector<Json> items) : value(std::move(items)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Copies first, so that a node may be given one of its own children.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json Json::Object() {
    Json object;
    object.value.emplace<std::vector<Member>>();
    return object;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Object();
    // `Set` lets the last of two equal keys win, in the place of the first.
    for (const Member& member : members) object.Set(member.key, member.value);
    return object;
}

Json Json::Array() {
    return Json(std::vector<Json>());
}

Json& Json::Set(std::string key, Json member) {
    if (!Exists()) *this = Object();
    auto& members = std::get<std::vector<Member>>(value);
    // The search runs through all members, so filling an object of n keys this way takes time in n
    // squared. A replaced member keeps its place.
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end()) return SetNew(std::move(key), std::move(member));
    found->value = std::move(member);
    return *this;
}

// A key given twice is stored twice, and `operator[]` finds only the first.
Json& Json::SetNew(std::string key, Json member) {
    if (!Exists()) *this = Object();
    std::get<std::vector<Member>>(value).push_back({std::move(key), std::move(member)});
    return *this;
}

Json& Json::Add(Json item) {
    if (!Exists()) *this = Array();
    std::get<std::vector<Json>>(value).push_back(std::move(item));
    return *this;
}

// `Kind` lists the alternatives of `value` in their order.
Json::Kind Json::GetKind() const {
    return static_cast<Kind>(value.index());
}

bool Json::IsNumber() const {
    const Kind kind = GetKind();
    return kind == Kind::Integer || kind == Kind::Float || kind == Kind::Double;
}

const Json& Json::operator[](std::string_view key) const {
    for (const Member& member : Members()) {
        if (member.key == key) return member.value;
    }
    return AbsentNode();
}

const Json& Json::operator[](int index) const {
    return index >= 0 && index < std::ssize(Items()) ? Items()[index] : AbsentNode();
}

// Anything but an array or object counts 0, since `Members` is then empty.
int Json::Count() const {
    return static_cast<int>(IsArray() ? Items().size() : Members().size());
}

const std::vector<Json>& Json::Items() const {
    static const std::vector<Json> NONE;
    return IsArray() ? std::get<std::vector<Json>>(value) : NONE;
}

const std::vector<Json::Member>& Json::Members() const {
    static const std::vector<Member> NONE;
    return IsObject() ? std::get<std::vector<Member>>(value) : NONE;
}

int Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(AsLong(), Limits::min(), Limits::max()));
}

std::int64_t Json::AsLong() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Whole numbers in strings skip the detour through double, which would turn
        // "9007199254740993" into 9007199254740992. "12.7" fails here and ends as 12 by way of
        // `AsDouble`.
        if (const auto integer = NumberIn<std::int64_t>(*text)) return *integer;
    }
    return NearestLong(AsDouble());
}

float Json::AsFloat() const {
    using Limits = std::numeric_limits<float>;
    // Clamping comes before the cast, so 1e300 becomes the largest float.
    return static_cast<float>(std::clamp<double>(AsDouble(), Limits::lowest(), Limits::max()));
}

double Json::AsDouble() const {
    switch (GetKind()) {
        case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(value));
        case Kind::Float: return std::get<float>(value);
        case Kind::Double: return std::get<double>(value);
        case Kind::String: {
            const double number = NumberIn<double>(std::get<std::string>(value)).value_or(0);
            // `std::from_chars` accepts "inf" and "nan", which read as 0 here.
            return std::isfinite(number) ? number : 0;
        }
        default: return 0;
    }
}

bool Json::AsBool() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return IsString() && SaysTrue(std::get<std::string>(value));
}

std::string Json::AsString() const {
    if (IsString()) return std::get<std::string>(value);
    // `ToString` throws for numbers that are not finite, so those give an empty string instead.
    const bool hasText = GetKind() == Kind::Bool || (IsNumber() && std::isfinite(AsDouble()));
    return hasText ? ToString() : std::string();
}

bool Json::operator==(const Json& other) const {
    // The text decides between kinds: float 0.1 equals double 0.1 although their values differ,
    // and integer 3 equals double 3. Within one kind the values decide, and objects must also
    // agree in the order of their keys.
    if (IsNumber() && other.IsNumber() && GetKind() != other.GetKind()) return AsString() == other.AsString();
    return value == other.value;
}
