#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Json;

/// A place in a JSON asset, read strictly: a missing key, a wrong type or a value out of range throws
/// `platform::FatalError` naming the file and the place ("config/levels.json: curve[3] must be a whole number").
class Config {
public:
    /// Reads `config/<name>.json` from the assets.
    static Config Load(std::string_view name);
    static Config Parse(std::string_view text, std::string fileName);

    bool Has(std::string_view key) const;
    Config operator[](std::string_view key) const;
    std::vector<Config> Items() const;
    /// The items of an array that must have exactly `count` of them.
    std::vector<Config> Items(int count) const;
    std::vector<std::pair<std::string, Config>> Members() const;

    int Int() const;
    int Int(int min, int max) const;
    float Float() const;
    bool Bool() const;
    std::string String() const;
    std::vector<int> Ints() const;
    std::vector<std::string> Strings() const;
    /// The position of this string among `names`; for reading enumerations.
    int OneOf(const std::vector<std::string_view>& names) const;

    const Json& Raw() const { return *node; }
    /// Reports that this value breaks a rule of the caller's, such as "must be in rising order".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Config(std::shared_ptr<const Json> node, std::string file, std::string place);

    std::shared_ptr<const Json> node;
    std::string file;
    std::string place;
};
