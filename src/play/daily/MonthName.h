#pragma once

#include <string>

#include "framework/localization/Localize.h"

/// In the current language. January is 1.
inline std::string MonthName(int month) {
    return Localize("MONTH" + std::to_string(month));
}
