#pragma once

#include <string>

namespace platform {

/// Absolute paths, without a closing slash.
struct Folders {
    std::string assets;
    /// Holds `SaveFiles/` and the preferences.
    std::string data;
    std::string cache;
    std::string log;

    /// The user's XDG folders for this package id. These two throw `FatalError` when the assets cannot be found.
    static Folders OfUser(const std::string& packageId);
    /// Everything under one folder, as `--data-dir` asks.
    static Folders Under(const std::string& dataDir);

    /// Creates the three writable folders, and throws `FatalError` naming one that cannot be written.
    void Prepare() const;
};

}  // namespace platform
