#pragma once

#include <stdexcept>

namespace platform {

/// Something that the game cannot run without is missing or wrong: an asset, the data folder, the display.
/// Its message is one line that says what, where, and what to do.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file could not be read or written. The message names the file and the reason.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace platform
