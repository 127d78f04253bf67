/*
 * Works out where the game reads its assets and keeps its data, cache and log. `OfUser` and
 * `Under` only compute paths and look up the assets; `Prepare` must run before anything is
 * written, as it creates the folders. Problems end as `FatalError`.
 */
#include "platform/Folders.h"

#include <fmt/core.h>
#include <glib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Seen from the program: the build folder's link, the source tree, and an installation.
constexpr std::string_view ASSET_PLACES[] = {"assets", "../assets", "../share/sudoku/assets"};

// Starts from the running program's own path, so the working directory does not matter. The first
// place that is a folder wins: for /usr/bin/sudoku the last one gives /usr/share/sudoku/assets.
std::string FindAssets() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    for (const std::string_view place : ASSET_PLACES) {
        if (fs::is_directory(programFolder / place, ignored)) return fs::canonical(programFolder / place);
    }
    throw FatalError(fmt::format("Cannot find the assets folder in or beside {}. Build or install the game again.",
                                 programFolder.string()));
}

std::string Tidied(const fs::path& folder) {
    const fs::path normal = fs::absolute(folder).lexically_normal();
    // A closing slash leaves a path without a file name, and `parent_path` drops it: "./play/"
    // given in /tmp becomes "/tmp/play/", then "/tmp/play".
    return normal.has_filename() ? normal : normal.parent_path();
}

// A variable that is unset, empty or holds a relative path falls back to the default under the
// home folder.
fs::path UserFolder(const char* variable, std::string_view defaultUnderHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && fs::path(chosen).is_absolute()) return chosen;
    return fs::path(g_get_home_dir()) / defaultUnderHome;
}

void PrepareFolder(const std::string& folder) {
    constexpr std::string_view ADVICE = "Choose another folder with --data-dir.";
    try {
        files::CreateFolder(folder);
    } catch (const FileError& failure) {
        throw FatalError(fmt::format("{}. {}", failure.what(), ADVICE));
    }
    // `CreateFolder` also succeeds for a folder that was there before, perhaps a read-only one.
    // Creating files in it takes both write and search permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw FatalError(fmt::format("Cannot write to the folder {}: {}. {}", folder, g_strerror(errno), ADVICE));
    }
}

}  // namespace

Folders Folders::OfUser(const std::string& packageId) {
    // The id becomes one folder name below each base. A slash would add levels, or replace the
    // base if it came first, and ".." would climb out of it.
    if (packageId.empty() || packageId.starts_with('.') || packageId.find('/') != std::string::npos) {
        throw FatalError(fmt::format("\"{}\" is not a package id. Give one such as com.example.sudoku.", packageId));
    }
    return {.assets = FindAssets(),
            .data = Tidied(UserFolder("XDG_DATA_HOME", ".local/share") / packageId),
            .cache = Tidied(UserFolder("XDG_CACHE_HOME", ".cache") / packageId),
            .log = Tidied(UserFolder("XDG_STATE_HOME", ".local/state") / packageId)};
}

Folders Folders::Under(const std::string& dataDir) {
    if (dataDir.empty()) throw FatalError("The data folder's name is empty. Give a folder to --data-dir.");
    const std::string data = Tidied(dataDir);
    return {.assets = FindAssets(), .data = data, .cache = data + "/cache", .log = data + "/log"};
}

void Folders::Prepare() const {
    for (const std::string& folder : {data, cache, log}) PrepareFolder(folder);
}

}  // namespace platform
