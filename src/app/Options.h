#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Date.h"
#include "platform/Folders.h"
#include "services/standins/AdOutcome.h"

/// A window's size in pixels.
struct WindowSize {
    int width = 540;
    int height = 960;

    /// Reads "540x960". Throws std::invalid_argument, with a line that says what is wanted, for anything else.
    static WindowSize Parse(const std::string& text);
};

/// What both programs can be told.
struct AppOptions {
    /// Left empty, the user's XDG folders.
    std::optional<std::string> dataDir;
    /// A phone's screen. The window makes it larger by the desktop's scale, unless the size was given.
    WindowSize size;
    bool sizeGiven = false;
    /// Left empty, the classic edition's.
    std::optional<std::string> packageId;
    bool verbose = false;

    std::string PackageId() const;
    platform::Folders Folders() const;
};

/// What a run without a window can be told besides. What is left empty comes from the system.
struct HeadlessOptions : AppOptions {
    std::optional<std::uint64_t> seed;
    std::optional<LocalTime> now;
    std::optional<std::string> locale;
    AdOutcome ads = AdOutcome::Manual;
    AdThread adsFrom = AdThread::Main;
    /// The desktop's scale that a window would follow: the screen is laid out as one of its size divided by it.
    double desktopScale = 1;
    /// Threads that rasterise pictures beside the frames, as in the window. With none, each frame is whole.
    int pictureThreads = 0;
};
