/*
 * Sets up the one Platform of the process, which other code reaches through Machine(), and reads
 * the game's assets. The data folder is prepared and claimed before the log file is opened, so a
 * second copy stops before it touches the first one's log. Missing or unreadable assets end in a
 * FatalError with advice for the player.
 */
#include "platform/Platform.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/Descriptor.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Set at the end of the constructor, so Machine() throws while the members are still being built.
Platform* living = nullptr;

Clock& ClockOf(const Platform::Setup& setup) {
    if (!setup.clock) throw std::logic_error("the platform needs a clock");
    return *setup.clock;
}

// Lets the folders be prepared within the constructor's initializers, since the claim can only
// open a folder that exists.
const std::string& PreparedDataFolder(const Folders& folders) {
    folders.Prepare();
    return folders.data;
}

Locale KeepingShortDatesIn(Locale locale, const std::string& folder) {
    locale.KeepShortDatesIn(folder);
    return locale;
}

}  // namespace

/// A lock on the data folder itself. The system drops it when the process ends, however it ends.
struct Platform::Claim {
    // Close-on-exec keeps programs that the game starts from inheriting the descriptor, and with
    // it a lock that would outlast the game.
    explicit Claim(const std::string& path) : folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Any other failure is a file system without locks, which is no reason to refuse to play.
        if (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            throw FatalError(fmt::format(
                "Another copy of the game is already using {}. Close it, or choose another folder with --data-dir.",
                path));
        }
    }

    Descriptor folder;
};

/// The game's log file, which a second copy, turned away by the claim, leaves alone.
struct Platform::LogFile {
    explicit LogFile(const Setup& setup) {
        Log::SetFile(setup.folders.log + "/sudoku.log");
        Log::Info("[Platform] {} {} starts in {}", setup.packageId, AppVersion(), setup.folders.data);
    }
    ~LogFile() { Log::SetFile(""); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
};

// Relies on the members being declared in the order listed. The claim and the log read
// setup.folders before it is moved away; from then on the member `folders` is used. The silent
// audio likewise needs `clock` to be set.
Platform::Platform(Setup setup)
    : claim(std::make_unique<Claim>(PreparedDataFolder(setup.folders))),
      logFile(std::make_unique<LogFile>(setup)),
      folders(std::move(setup.folders)),
      packageId(std::move(setup.packageId)),
      locale(KeepingShortDatesIn(std::move(setup.locale), folders.cache)),
      clock(ClockOf(setup)),
      random(setup.seed),
      preferences(folders.data + "/preferences.json"),
      audio(setup.audio ? std::move(setup.audio) : std::make_unique<SilentAudio>(clock)),
      desktop(setup.desktop ? std::move(setup.desktop) : std::make_unique<RecordingDesktop>()) {
    // A second platform on the same data folder is already refused by the claim, because flock
    // treats another opening as a rival even within one process. This catches one on a different
    // folder.
    if (living) throw std::logic_error("only one platform may exist at a time");
    living = this;
}

Platform::~Platform() {
    // Cleared before the members are destroyed, so Machine() does not hand out a platform that is
    // half gone.
    living = nullptr;
}

std::string Platform::AssetPath(std::string_view path) const {
    return fmt::format("{}/{}", folders.assets, path);
}

bool Platform::HasAsset(std::string_view path) const {
    return files::Exists(AssetPath(path));
}

std::string Platform::ReadAsset(std::string_view path) const {
    constexpr std::string_view ADVICE = "Restore it, or install the game again.";
    try {
        // An empty result means that there is no such file and leads to the last line; a file that
        // cannot be read throws instead.
        if (auto bytes = files::Read(AssetPath(path))) return std::move(*bytes);
    } catch (const FileError& failure) {
        throw FatalError(fmt::format("{}. {}", failure.what(), ADVICE));
    }
    throw FatalError(fmt::format("The asset {} is missing. {}", AssetPath(path), ADVICE));
}

}  // namespace platform

platform::Platform& Machine() {
    if (!platform::living) throw std::logic_error("Machine() was called while no platform exists");
    return *platform::living;
}

bool HasMachine() {
    return platform::living != nullptr;
}
