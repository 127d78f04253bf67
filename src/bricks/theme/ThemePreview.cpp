/*
 * Draws one theme as a small sample and passes clicks on to whoever listens to Click. Its whole
 * look comes from UpdateTheme, which starts afresh from the theme, the controller and the progress
 * record. SetTheme, enabling, a theme change, a purchase and a progress update all lead there, so
 * no caller has to know which part went stale.
 */
#include "bricks/theme/ThemePreview.h"

#include <string>

#include "bricks/state/UserProgress.h"
#include "bricks/theme/ThemeController.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pellorin::Bricks {

void ThemePreview::OnCreate() {
    if (view.button) view.button->onClick.Subscribe(*this, [this] { Click.Raise(*this); });
    ThemeController& themes = ThemeController::Instance();
    // The event's theme is ignored, as it may be another preview's: the one that loses its check
    // mark must be redrawn too.
    themes.ThemeChanged.Subscribe(*this, [this](const ThemePreset&) { UpdateTheme(); });
    themes.ThemePurchased.Subscribe(*this, [this](const ThemePreset&) { UpdateTheme(); });
    // An ad watched towards the theme shows at once in what is left to pay.
    UserProgress::Current().ProgressUpdate.Subscribe(*this, &ThemePreview::UpdateTheme);
}

// The controller and the progress record are shared and not owned by the preview, so its
// subscriptions are taken back here.
void ThemePreview::OnDestroy() {
    ThemeController& themes = ThemeController::Instance();
    themes.ThemeChanged.Unsubscribe(*this);
    themes.ThemePurchased.Unsubscribe(*this);
    UserProgress::Current().ProgressUpdate.Unsubscribe(*this);
}

void ThemePreview::SetTheme(std::shared_ptr<const ThemePreset> value) {
    theme = std::move(value);
    UpdateTheme();
}

void ThemePreview::UpdateTheme() {
    // Spare previews of the panel get these events too, before they were ever given a theme.
    if (!theme) return;
    for (std::size_t index = 0; index < view.bricks.size(); ++index) {
        // Pick repeats the last colour when there are more bricks than colours: five bricks and
        // three colours show 1, 2, 3, 3, 3.
        view.bricks[index]->SetColor(Pick(theme->buttonColors, static_cast<int>(index)));
    }
    for (Image* image : view.background) image->SetColor(theme->fieldColor);
    ThemeController& themes = ThemeController::Instance();
    const bool locked = !themes.IsThemeAvailable(*theme);
    if (view.price) {
        view.price->SetColor(theme->text);
        const int watched =
            theme->price.type == PriceType::Ads ? UserProgress::Current().GetItemPurchaseProgress(theme->name) : 0;
        // A theme that costs 5 ads with 2 watched shows 3. For coins watched is 0, so the full
        // price shows, and an unlocked theme shows no text.
        view.price->SetText(locked ? std::to_string(theme->price.value - watched) : std::string());
    }
    if (view.ads) {
        view.ads->SetColor(theme->text);
        view.ads->SetActive(locked && theme->price.type == PriceType::Ads);
    }
    if (view.coins) view.coins->SetActive(locked && theme->price.type == PriceType::Coins);
    // Pointer equality is enough, because the controller and the previews share the theme objects
    // of one collection.
    for (Node* mark : view.checkMarks) mark->SetActive(themes.CurrentTheme() == theme);
}

}  // namespace Pellorin::Bricks
