/*
 * Holds the preferences in a map in memory and, on a change, rewrites the whole file from it as
 * one JSON object. The getters read just the map. The setters meet in Set, which drops a change
 * that alters nothing, and go on to Write, which hands the text to the writer or, while a Together
 * lives, just notes that a write is due. The constructor fills the map before a getter or setter
 * can run.
 */
#include "platform/Preferences.h"

#include <utility>

#include "platform/Errors.h"
#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {

Preferences::Preferences(std::string path) : path(std::move(path)), writer(std::make_unique<FileWriter>()) {
    try {
        Load();
    } catch (const FileError& failure) {
        // Going on with an empty store would overwrite a file that may be perfectly good.
        throw FatalError(fmt::format("{}. Make the file readable, or move it away.", failure.what()));
    }
}

Preferences::~Preferences() = default;

// The count must be down to zero before Write runs, or Write would keep the change back again.
// With two nested, the inner one just lowers the count.
Preferences::Together::~Together() {
    if (--preferences.together == 0 && std::exchange(preferences.keptBack, false)) preferences.Write();
}

void Preferences::WaitForWrites() {
    writer->Wait();
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0 || writer->TakeFailure(path)) Write();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    // A value of the other type counts as missing: GetInt on a stored string gives the fallback,
    // though HasKey says true.
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Preferences::Load() {
    const std::optional<std::string> text = files::Read(path);
    if (!text) return;
    std::string problem = "it holds no object";
    const std::optional<Json> root = Json::Parse(*text, &problem);
    if (!root || !root->IsObject()) {
        files::SetAsideAsDamaged(path);
        Log::Error("[Preferences] The preferences file {0} is damaged ({1}). It is kept as {0}.damaged", path, problem);
        return;
    }
    // Members of other kinds, such as true or a list, are skipped, so the next write drops them
    // from the file.
    for (const auto& [key, value] : root->Members()) {
        if (value.IsNumber()) values.emplace(key, value.AsInt());
        if (value.IsString()) values.emplace(key, value.AsString());
    }
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // Setting an equal value normally writes nothing, but after a failed write it is a chance to
    // try again.
    if (found != values.end() && found->second == value && !writer->TakeFailure(path)) return;
    values.insert_or_assign(std::string(key), std::move(value));
    Write();
}

void Preferences::Write() {
    if (together > 0) {
        keptBack = true;
        return;
    }
    Json root = Json::Object();
    for (const auto& [key, value] : values) {
        root.SetNew(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    // A change comes in the middle of play, often, and is not worth a wait for the disk.
    writer->Write(path, root.ToString(), "the preferences", FileWriter::Durability::Cached);
}

}  // namespace platform
