#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bricks/widgets/Panel.h"
#include "engine/scene/Template.h"

namespace Pellorin::Bricks {

class MonetizeButton;
class ThemePreview;
struct ThemePreset;

/// Lets the player try the current game's themes, unlock priced ones, and keep the chosen one. A locked theme may be
/// tried, but closing the panel goes back to the last theme that the player may use.
class ThemePanel final : public Panel {
public:
    struct View {
        Template<ThemePreview> previewTemplate;
        Node* themePreviewParent = nullptr;
        Node* playButton = nullptr;
        MonetizeButton* monetizeButton = nullptr;
        int maxPresetsCount = 8;
    };

    ThemePanel(Panel::View panel, View view);

    void Show() override;
    void Hide() override;
    void UpdatePresets();
    void UpdateButtons();
    void OnThemeClick(ThemePreview& preview);
    void OnPurchaseComplete();
    const std::vector<ThemePreview*>& Previews() const { return previews; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void RevertToAvailable();

    View view;
    std::vector<ThemePreview*> previews;
    std::shared_ptr<const ThemePreset> lastAvailableTheme;
    /// The game whose collection `lastAvailableTheme` comes from.
    std::string lastAvailableGameId;
    bool listensToPurchase = false;
};

}  // namespace Pellorin::Bricks
