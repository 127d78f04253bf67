#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class FileWriter;

/// Integers and strings by key, in one file. Every change is handed at once to a thread of its own, which replaces the
/// file atomically, so that a busy disk never holds up a frame; the last change is written before the store goes.
class Preferences {
public:
    /// While one lives, changes are kept back, and the last one to go writes them in one go: the file then holds all
    /// of them or none, whenever the process ends.
    class Together {
    public:
        explicit Together(Preferences& preferences) : preferences(preferences) { ++preferences.together; }
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        Preferences& preferences;
    };

    /// A file that cannot be parsed is reported and set aside, and the store starts empty.
    explicit Preferences(std::string path);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    /// Returns once every change made before the call is in the file, or has failed.
    void WaitForWrites();

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Load();
    void Set(std::string_view key, Value value);
    void Write();

    /// How many `Together` live, and whether a change waits for the last of them.
    int together = 0;
    bool keptBack = false;

    std::string path;
    std::map<std::string, Value, std::less<>> values;
    /// Last, so that it is the first to go and writes what is still waiting.
    std::unique_ptr<FileWriter> writer;
};

}  // namespace platform
