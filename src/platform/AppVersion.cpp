#include "platform/Platform.h"

namespace platform {

// The build defines the version for this file alone, so that a new version recompiles nothing else.
std::string_view AppVersion() {
    return SUDOKU_VERSION;
}

}  // namespace platform
