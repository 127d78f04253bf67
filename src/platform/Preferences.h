#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Integers and strings by key, in one file. Every change is written at once and replaces the file atomically.
class Preferences {
public:
    /// A file that cannot be parsed is reported and set aside, and the store starts empty.
    explicit Preferences(std::string path);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Load();
    void Set(std::string_view key, Value value);
    void Write();

    std::string path;
    bool lastWriteFailed = false;
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace platform
