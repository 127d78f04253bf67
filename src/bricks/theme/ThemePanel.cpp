/*
 * Runs the theme choice on a fixed set of previews that is made on the first frame and filled
 * again at each Show. A click makes the preview's theme current at once, even a locked one, and
 * UpdateButtons then offers either play or payment. It also notes the last theme that was free or
 * unlocked, together with its game. Hide and OnDestroy return to that theme and save it, so this
 * is also where a newly chosen free theme gets stored.
 */
#include "bricks/theme/ThemePanel.h"

#include "bricks/select/MonetizeButton.h"
#include "bricks/theme/ThemeController.h"
#include "bricks/theme/ThemePreview.h"
#include "engine/scene/Node.h"

namespace Pellorin::Bricks {

ThemePanel::ThemePanel(Panel::View panel, View view) : Panel(std::move(panel)), view(std::move(view)) {}

void ThemePanel::OnFirstFrame() {
    // The count of previews is set here once. With the default of 8, a collection of ten themes
    // shows its first eight.
    for (int index = 0; index < view.maxPresetsCount; ++index) {
        ThemePreview& preview = Instantiate(view.previewTemplate, *view.themePreviewParent);
        preview.Click.Subscribe(*this, &ThemePanel::OnThemeClick);
        preview.GetNode().SetActive(false);
        previews.push_back(&preview);
    }
}

void ThemePanel::Show() {
    UpdatePresets();
    Panel::Show();
}

void ThemePanel::UpdatePresets() {
    const std::vector<ThemeController::Theme> themes = ThemeController::Instance().GetThemes();
    for (std::size_t index = 0; index < previews.size(); ++index) {
        const bool shown = index < themes.size();
        // The theme is set before the node is switched on, so that the preview does not appear
        // with the theme of an earlier game.
        if (shown) previews[index]->SetTheme(themes[index]);
        previews[index]->GetNode().SetActive(shown);
    }
    // Show runs this many times, but the exchange is false only on the first pass. A second
    // subscription would handle one purchase twice.
    if (!std::exchange(listensToPurchase, true)) {
        view.monetizeButton->PurchaseComplete.Subscribe(*this, &ThemePanel::OnPurchaseComplete);
    }
    UpdateButtons();
}

void ThemePanel::UpdateButtons() {
    ThemeController& themes = ThemeController::Instance();
    const auto& current = themes.CurrentTheme();
    // A locked theme returns before the lines that note the last available theme, so trying it
    // never changes what the panel goes back to.
    if (current && !themes.IsThemeAvailable(*current)) {
        view.monetizeButton->SetPrice(current->name, current->price);
        view.monetizeButton->GetNode().SetActive(true);
        view.playButton->SetActive(false);
        return;
    }
    lastAvailableTheme = current;
    lastAvailableGameId = themes.CurrentGameId();
    view.playButton->SetActive(true);
    view.monetizeButton->GetNode().SetActive(false);
}

void ThemePanel::OnThemeClick(ThemePreview& preview) {
    ThemeController::Instance().SetCurrentTheme(preview.Theme());
    UpdateButtons();
}

void ThemePanel::OnPurchaseComplete() {
    ThemeController& themes = ThemeController::Instance();
    // A copy rather than a reference, so that the theme stays alive and the same while listeners
    // of the purchase run.
    const auto current = themes.CurrentTheme();
    if (!current) return;
    themes.OnThemePurchased(*current);
    lastAvailableTheme = current;
    lastAvailableGameId = themes.CurrentGameId();
    themes.SaveCurrentTheme();
    UpdateButtons();
}

void ThemePanel::Hide() {
    Panel::Hide();
    for (ThemePreview* preview : previews) preview->GetNode().SetActive(false);
    // Say free theme A is in use and the player tries locked theme B: closing makes A current
    // again and saves it. Had B been bought or free, B would be the noted theme and would be saved
    // instead.
    RevertToAvailable();
}

void ThemePanel::OnDestroy() {
    RevertToAvailable();
}

// A theme of another game's collection is never brought back, nor saved into this game's state.
void ThemePanel::RevertToAvailable() {
    ThemeController& themes = ThemeController::Instance();
    // There is nothing to go back to until UpdateButtons has met an available theme.
    if (!lastAvailableTheme || lastAvailableGameId != themes.CurrentGameId()) return;
    themes.SetCurrentTheme(lastAvailableTheme);
    themes.SaveCurrentTheme();
}

}  // namespace Pellorin::Bricks
