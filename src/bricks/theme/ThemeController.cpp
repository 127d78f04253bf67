/*
 * Holds one game's theme collection and the theme in use, and reports each change of it through
 * ThemeChanged. The first call of Instance loads the collection of the game named by the progress
 * record and then listens to that record, so that a change of game loads another collection.
 * Choosing a theme and saving it are separate steps, which lets a theme be tried without being
 * kept.
 */
#include "bricks/theme/ThemeController.h"

#include <algorithm>

#include "bricks/state/UserProgress.h"
#include "engine/Engine.h"

namespace Pellorin::Bricks {

namespace {

/// Made in two steps, so that the controller is known while it loads its first collection.
struct Holder {
    std::shared_ptr<ThemeController> controller;
};

}  // namespace

ThemeController& ThemeController::Instance() {
    auto& holder = RunWide<Holder>();
    if (!holder.controller) {
        holder.controller = std::make_shared<ThemeController>();
        holder.controller->LoadThemeCollection();
        UserProgress::Current().ProgressUpdate.Subscribe(*holder.controller, &ThemeController::OnProgressUpdate);
    }
    return *holder.controller;
}

ThemeController::ThemeController() = default;

void ThemeController::LoadThemeCollection() {
    UserProgress& progress = UserProgress::Current();
    currentGameId = progress.CurrentGameId();
    // With no current game there is no collection to ask for, and the empty list leaves the
    // current theme null below.
    themes = currentGameId.empty() ? std::vector<Theme>{} : LoadThemesCollection(currentGameId).themes;
    const std::string saved = progress.CurrentThemeId();
    const auto found = std::ranges::find(themes, saved, [](const Theme& theme) { return theme->name; });
    // The saved name wins. If it is not in this collection, the first theme stands in, and an
    // empty collection gives null.
    currentTheme = found != themes.end() ? *found : (themes.empty() ? nullptr : themes.front());
    if (currentTheme) ThemeChanged.Raise(*currentTheme);
}

void ThemeController::OnProgressUpdate() {
    // Progress updates also come for other reasons, such as a purchase. Without this test each one
    // would load again and replace a theme on trial with the saved one.
    if (UserProgress::Current().CurrentGameId() != currentGameId) LoadThemeCollection();
}

void ThemeController::SetCurrentTheme(Theme theme) {
    currentTheme = std::move(theme);
    if (currentTheme) ThemeChanged.Raise(*currentTheme);
}

void ThemeController::SaveCurrentTheme() {
    // Only a theme of the loaded collection belongs to the current game.
    UserProgress& progress = UserProgress::Current();
    // Between a change of game in the progress record and the reload here, the current theme still
    // belongs to the game before.
    if (!currentTheme || progress.CurrentGameId() != currentGameId) return;
    // The search compares pointers, not names, so a theme of the same name from another collection
    // does not count.
    if (std::ranges::find(themes, currentTheme) != themes.end()) progress.SetCurrentThemeId(currentTheme->name);
}

bool ThemeController::IsThemePurchased(const ThemePreset& theme) const {
    return UserProgress::Current().IsItemPurchased(theme.name);
}

bool ThemeController::IsThemeAvailable(const ThemePreset& theme) const {
    return theme.price.IsFree() || IsThemePurchased(theme);
}

void ThemeController::OnThemePurchased(const ThemePreset& theme) {
    // The unlock is recorded before the event, because listeners such as the previews ask
    // IsThemeAvailable when it arrives.
    UserProgress::Current().OnItemPurchased(theme.name);
    ThemePurchased.Raise(theme);
}

}  // namespace Pellorin::Bricks
