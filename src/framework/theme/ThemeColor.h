#pragma once

#include <string_view>

#include "engine/Color.h"

class Config;

/// An item's colour in the active theme: without a `ThemeManager`, the last active or else the default one.
/// An unknown id logs an error and gives white.
Color ThemeColor(std::string_view itemId);

/// A colour of a configuration file, written as "#rrggbb" or "#rrggbbaa". Anything else fails with its place.
Color ReadColor(const Config& value);
