#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Locale.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/services/Services.h"

namespace platform {

inline constexpr std::string_view DEFAULT_PACKAGE_ID = "com.example.sudoku";

/// The version name, such as "1.0.0".
std::string_view AppVersion();

/// The machine as the game sees it. One exists at a time, and `Machine()` is the way to it.
class Platform {
public:
    struct Setup {
        Folders folders;
        std::string packageId{DEFAULT_PACKAGE_ID};
        Locale locale{"en_US"};
        std::uint64_t seed = 0;
        /// Must outlive the platform.
        Clock* clock = nullptr;
        /// Left empty, these are the stand-ins of Headless.h.
        std::unique_ptr<Audio> audio;
        std::unique_ptr<Desktop> desktop;
    };

    /// Prepares the folders, claims the data folder and opens the log file in the log folder. Throws `FatalError` when
    /// another copy of the game holds the data folder.
    explicit Platform(Setup setup);
    ~Platform();

    std::string AssetPath(std::string_view path) const;
    bool HasAsset(std::string_view path) const;
    /// Reads a file under assets/, such as "puzzles/easy.txt". Throws `FatalError` when it is missing.
    std::string ReadAsset(std::string_view path) const;

private:
    struct Claim;
    struct LogFile;
    std::unique_ptr<Claim> claim;
    /// Open from before anything that may log is loaded, the preferences first, until every other member, and every
    /// thread of theirs, has gone.
    std::unique_ptr<LogFile> logFile;

public:
    const Folders folders;
    const std::string packageId;
    const Locale locale;
    Clock& clock;
    Random random;
    Preferences preferences;
    const std::unique_ptr<Audio> audio;
    const std::unique_ptr<Desktop> desktop;
    Services services;
};

}  // namespace platform

/// The living platform object: `Machine().clock.Today()`, `Machine().preferences.GetInt("key")`.
platform::Platform& Machine();
/// Whether a platform lives now.
bool HasMachine();
