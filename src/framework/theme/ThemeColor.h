#pragma once

#include <string_view>

#include "engine/Color.h"

/// An item's colour in the active theme: without a `ThemeManager`, the last active or else the default one.
/// An unknown id logs an error and gives white.
Color ThemeColor(std::string_view itemId);
