/*
 * Wraps a parsed JSON tree so that each value carries its file and its path within it, and a
 * failed check can name both. Indexing and listing make child values that point at their own node
 * but share ownership of the whole tree, so a child stays usable after its parent is gone. The
 * typed readers check the kind of a node before converting it and report through Fail. Text that
 * does not parse throws from Parse instead, as it has no place to name yet.
 */
#include "platform/Config.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/Errors.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace {

// The top level has an empty place, so its members go by key alone: "levels" there, then
// "levels.curve" one step down.
std::string PlaceOfMember(const std::string& parent, std::string_view key) {
    return parent.empty() ? std::string(key) : fmt::format("{}.{}", parent, key);
}

}  // namespace

Config::Config(std::shared_ptr<const Json> node, std::string file, std::string place)
    : node(std::move(node)), file(std::move(file)), place(std::move(place)) {}

Config Config::Load(std::string_view name) {
    const std::string fileName = fmt::format("config/{}.json", name);
    return Parse(Machine().ReadAsset(fileName), fileName);
}

Config Config::Parse(std::string_view text, std::string fileName) {
    std::string error;
    std::optional<Json> root = Json::Parse(text, &error);
    if (!root) throw platform::FatalError(fmt::format("{}: not valid JSON: {}", fileName, error));
    return Config(std::make_shared<const Json>(std::move(*root)), std::move(fileName), "");
}

// The way to ask about an optional key, since indexing a missing one throws.
bool Config::Has(std::string_view key) const {
    return node->Has(key);
}

Config Config::operator[](std::string_view key) const {
    if (!node->IsObject()) Fail("must be an object");
    // The braces build a shared_ptr that points at the member but keeps the root's tree alive. No
    // JSON is copied.
    Config member({node, &(*node)[key]}, file, PlaceOfMember(place, key));
    // Fails through the member rather than this value, so that the message names the missing key.
    if (!member.node->Exists()) member.Fail("is missing");
    return member;
}

std::vector<Config> Config::Items() const {
    if (!node->IsArray()) Fail("must be a list");
    std::vector<Config> items;
    for (const Json& item : node->Items()) {
        // The size before the push is the index of the item being added, so the third item of
        // "curve" is placed at "curve[2]".
        items.push_back(Config({node, &item}, file, fmt::format("{}[{}]", place, items.size())));
    }
    return items;
}

std::vector<Config> Config::Items(int count) const {
    std::vector<Config> items = Items();
    // The failure belongs to the list itself, so the message gives the list's place and both
    // counts.
    if (std::ssize(items) != count) Fail(fmt::format("must have {} items, not {}", count, items.size()));
    return items;
}

std::vector<std::pair<std::string, Config>> Config::Members() const {
    if (!node->IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, Config>> members;
    for (const auto& [key, member] : node->Members()) {
        members.emplace_back(key, Config({node, &member}, file, PlaceOfMember(place, key)));
    }
    return members;
}

int Config::Int() const {
    return Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Config::Int(int min, int max) const {
    if (node->GetKind() != Json::Kind::Integer) Fail("must be a whole number");
    // Compared as the wider type before narrowing, so 3000000000 is reported as out of range
    // instead of wrapping to another int. Both ends are allowed values.
    if (node->AsLong() < min || node->AsLong() > max) Fail(fmt::format("must be from {} to {}", min, max));
    return node->AsInt();
}

float Config::Float() const {
    if (!node->IsNumber()) Fail("must be a number");
    return node->AsFloat();
}

bool Config::Bool() const {
    if (node->GetKind() != Json::Kind::Bool) Fail("must be true or false");
    return node->AsBool();
}

std::string Config::String() const {
    if (!node->IsString()) Fail("must be a string");
    return node->AsString();
}

std::vector<int> Config::Ints() const {
    std::vector<int> numbers;
    // Each item carries its own place, so a wrong fourth number is reported at [3] and not at the
    // list as a whole.
    for (const Config& item : Items()) numbers.push_back(item.Int());
    return numbers;
}

std::vector<std::string> Config::Strings() const {
    std::vector<std::string> strings;
    for (const Config& item : Items()) strings.push_back(item.String());
    return strings;
}

// With the names easy, medium and hard, "medium" gives 1. A caller that casts the result to an
// enumeration needs its values to count from 0 in the order of the names. Case matters in the
// match.
int Config::OneOf(const std::vector<std::string_view>& names) const {
    const std::string name = String();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Fail(fmt::format("must be one of {}, not \"{}\"", fmt::join(names, ", "), name));
    return static_cast<int>(found - names.begin());
}

// An empty place is worded as the top level, as in "config/levels.json: the top level must be an
// object".
void Config::Fail(std::string_view problem) const {
    throw platform::FatalError(fmt::format("{}: {} {}", file, place.empty() ? "the top level" : place, problem));
}
