/*
 * Builds the launch page: a column with the icons and the title on a full background. The title is
 * chosen here by edition, while both icons are built and handed to CtrStartPage along with the
 * page's group.
 */
#include "app/LaunchScene.h"

#include "engine/Engine.h"
#include "framework/Edition.h"
#include "framework/kit/Kit.h"
#include "framework/shell/CtrStartPage.h"
#include "framework/theme/ThemeColor.h"

void BuildLaunchScene(Node& root) {
    constexpr Vec2 ICON_SIZE{360, 360};
    Engine::Current().SetMarginColor(ThemeColor("margin"));
    Node& background = kit::Panel(root, "background", kit::Tone::BACKGROUND).GetNode();
    // The padding below lifts the centred content 80 units above the middle.
    Node& page = kit::Column(background, {.gap = 40, .padding = {.bottom = 160}, .justify = Align::Center}, "page");
    Image& icon = kit::Art(page, "app/icon", ICON_SIZE, "game_icon");
    Image& killerIcon = kit::Art(page, "app/icon_killer", ICON_SIZE, "game_icon_killer");
    kit::Words(page, IsKillerEdition() ? "TITLE_KILLER" : "TITLE", {.size = 96, .bold = true});
    page.Add<CtrStartPage>({.canvasGroup = &page.Group(), .gameIcon = &icon, .gameIconKiller = &killerIcon});
}
