/*
 * Gives the active theme's colour for an item id out of the run-wide ThemeCatalog, and parses the
 * colour strings that the catalog is filled from, so the two functions serve opposite ends of it.
 */
#include "framework/theme/ThemeColor.h"

#include "engine/Engine.h"
#include "framework/theme/ThemeCatalog.h"
#include "platform/Config.h"
#include "platform/Log.h"

Color ThemeColor(std::string_view itemId) {
    if (const Color* color = RunWide<Pellorin::Sudoku::ThemeCatalog>().FindColor(itemId)) return *color;
    Log::Error("[ThemeManager] Could not find theme id \"{}\" in config/themes.json", itemId);
    return Color::White();
}

Color ReadColor(const Config& value) {
    const auto color = Color::Parse(value.String());
    if (!color) value.Fail("must be a colour written as #rrggbb or #rrggbbaa");
    return *color;
}
