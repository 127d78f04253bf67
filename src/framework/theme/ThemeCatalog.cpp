/*
 * Loads the themes with their colours and sprites, and answers lookups for the active one. Each
 * item id maps to one position that holds in every theme's list, so switching themes changes only
 * activeIndex and no lookup table. The themes must be read before the items, because each item's
 * list is sized and spread by the number of themes.
 */
#include "framework/theme/ThemeCatalog.h"

#include <algorithm>

#include "framework/theme/ThemeColor.h"
#include "platform/Config.h"
#include "platform/Json.h"

namespace Pellorin::Sudoku {
namespace {

/// Only a circle of entries that follow one another is longer.
constexpr int LONGEST_CHAIN = 16;

// Follows ids until an entry is no longer a string: with "a" naming "b" and "b" holding a list,
// "a" takes one step. Sixteen steps are allowed; an entry that is still a string after them is
// treated as a circle.
Config Resolve(const Config& colors, Config entry) {
    for (int steps = 0; entry.Raw().IsString(); ++steps) {
        if (steps == LONGEST_CHAIN) entry.Fail("must not lead back to itself");
        if (!colors.Has(entry.String())) entry.Fail("must be a list of colours or the id of another item");
        entry = colors[entry.String()];
    }
    return entry;
}

}  // namespace

ThemeCatalog::ThemeCatalog() : ThemeCatalog(Config::Load("themes")) {}

ThemeCatalog::ThemeCatalog(const Config& config) : themesEnabled(config["themesEnabled"].Bool()) {
    for (const Config& theme : config["themes"].Items()) {
        themes.push_back({theme["name"].String(), theme.Has("default") && theme["default"].Bool()});
    }
    if (themes.empty()) config["themes"].Fail("must hold at least one theme");
    ReadColors(config["colors"]);
    if (config.Has("sprites")) ReadSprites(config["sprites"]);
    activeIndex = DefaultIndex();
}

void ThemeCatalog::ReadColors(const Config& colors) {
    for (const auto& [id, entry] : colors.Members()) {
        const auto values = Resolve(colors, entry).Items(ThemeCount());
        // The size before the push is the new item's position: 0 for the first id, 1 for the
        // second. It fits all themes because each gets exactly one colour per id.
        itemIds.emplace(id, themes.front().themeColors.size());
        for (int index = 0; index < ThemeCount(); ++index)
            themes[index].themeColors.push_back(ReadColor(values[index]));
    }
}

void ThemeCatalog::ReadSprites(const Config& sprites) {
    for (const auto& [id, entry] : sprites.Members()) {
        const auto paths = entry.Items(ThemeCount());
        spriteIds.emplace(id, themes.front().themeSprites.size());
        for (int index = 0; index < ThemeCount(); ++index)
            themes[index].themeSprites.emplace_back(paths[index].String());
    }
}

// The first marked theme wins when several are marked, and theme 0 serves when none is.
int ThemeCatalog::DefaultIndex() const {
    const auto marked = std::ranges::find_if(themes, &Theme::defaultTheme);
    return marked == themes.end() ? 0 : static_cast<int>(marked - themes.begin());
}

const Color* ThemeCatalog::FindColor(std::string_view itemId) const {
    return FindColor(itemId, activeIndex);
}

// The index is not checked here, so callers must pass one that HasTheme accepts. The pointer leads
// into the theme's own list.
const Color* ThemeCatalog::FindColor(std::string_view itemId, int themeIndex) const {
    const auto item = itemIds.find(itemId);
    return item == itemIds.end() ? nullptr : &themes[themeIndex].themeColors[item->second];
}

const Sprite* ThemeCatalog::FindSprite(std::string_view itemId) const {
    const auto item = spriteIds.find(itemId);
    return item == spriteIds.end() ? nullptr : &themes[activeIndex].themeSprites[item->second];
}

}  // namespace Pellorin::Sudoku
