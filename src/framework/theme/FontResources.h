#pragma once

#include <string>
#include <string_view>

#include "framework/StringMap.h"

namespace Pellorin {

/// The font resources of config/fonts.json, each the name of a font family, read once a run through `RunWide`. One
/// whose family is not installed is left out, so that its texts keep the game's own fonts.
class FontResources {
public:
    FontResources();

    /// Empty for an unknown or missing font.
    std::string_view Family(std::string_view resource) const;

private:
    StringMap<std::string> families;
};

}  // namespace Pellorin
