/*
 * Reads and writes whole files through the platform layer, searches folder trees and splits
 * delimited text into rows. Both searches rest on a sorted listing of one folder at a time, so the
 * same tree gives the same order on each run. One search recurses and stops at its first match,
 * while the other works through a queue and gathers the matches.
 */
#include "framework/utilities/FileUtilities.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <queue>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace Pellorin::Utilities {
namespace {

/// Sorted by name. Links to folders are not followed, since they may form a circle.
struct Listing {
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> folders;
};

Listing List(const std::filesystem::path& folder) {
    Listing listing;
    std::error_code ignored;
    // A folder that cannot be opened gives the end iterator, so it lists as empty instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) listing.files.push_back(entry.path());
        // `is_directory` looks through a link at its target, hence the separate test for links. A
        // link to a regular file is still listed above.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) listing.folders.push_back(entry.path());
    }
    std::ranges::sort(listing.files);
    std::ranges::sort(listing.folders);
    return listing;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece means that empty text gives one empty piece, and "a,,b" split at
    // commas gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace

std::string ReadAllBytes(const std::string& path) {
    auto bytes = platform::files::Read(path);
    if (!bytes) throw platform::FileError("Cannot read " + path + ": there is no such file");
    return std::move(*bytes);
}

void WriteAllBytes(const std::string& path, std::string_view bytes) {
    platform::files::WriteAtomically(path, bytes);
}

void WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    // The last line gets its line break too, so no lines give an empty file.
    for (const std::string& line : lines) text += line + '\n';
    WriteAllBytes(path, text);
}

std::optional<std::string> FindFile(const std::string& fileName, const std::string& directory) {
    const Listing listing = List(directory);
    for (const auto& file : listing.files) {
        // The stem drops just the last extension: "a.tar.gz" is found as "a.tar", not as "a".
        if (file.stem() == fileName) return file;
    }
    for (const auto& folder : listing.folders) {
        if (auto found = FindFile(fileName, folder)) return found;
    }
    return std::nullopt;
}

std::vector<std::string> GetFilesRecursively(const std::string& path, const std::string& searchPattern) {
    std::vector<std::string> matches;
    std::queue<std::filesystem::path> folders;
    // The pop comes after the body, so the front folder is still there when it is listed.
    for (folders.push(path); !folders.empty(); folders.pop()) {
        const Listing listing = List(folders.front());
        for (const auto& file : listing.files) {
            // The pattern must match the whole file name, and the folders above it play no part.
            if (g_pattern_match_simple(searchPattern.c_str(), file.filename().c_str())) matches.push_back(file);
        }
        for (const auto& folder : listing.folders) folders.push(folder);
    }
    return matches;
}

std::vector<std::vector<std::string>> ParseCSVFile(std::string_view contents, char delimiter) {
    std::vector<std::vector<std::string>> rows;
    // Text that ends in a line break gives one more row, holding a single empty field: "a,b\n"
    // becomes {"a", "b"} and {""}.
    for (const std::string& line : Split(contents, '\n')) rows.push_back(Split(line, delimiter));
    return rows;
}

}  // namespace Pellorin::Utilities
