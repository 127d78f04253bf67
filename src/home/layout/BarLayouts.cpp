/*
 * Builds the two bars from kit widgets and hands the nodes to their components in a `View`. The
 * layout is fixed here, while what is shown, coloured or selected is left to `BottomBar`, `TopBar`
 * and `TabButton` at run time. A component is added once its view is complete. `BuildLevelGauge`
 * makes no component, only a struct of pointers that its caller has to keep.
 */
#include <array>

#include "engine/widgets/Slider.h"
#include "framework/kit/Kit.h"
#include "home/bars/BottomBar.h"
#include "home/bars/TabButton.h"
#include "home/bars/TopBar.h"
#include "home/layout/HomeParts.h"
#include "progression/layout/PlayerWidgets.h"

namespace Pellorin::Sudoku {

namespace {

using namespace kit;

struct TabLook {
    const char* name;
    const char* icon;
    const char* key;
};

/// By `BottomBar::Tab`.
constexpr std::array<TabLook, 4> TABS{{{"tab_home", "home", "HOME"},
                                       {"tab_daily", "calendar", "TAB_DAILY"},
                                       {"tab_stats", "stats", "STATISTICS"},
                                       {"tab_achievement", "medal", "TAB_MEDALS"}}};

// Used for both copies of a tab's icon, so that the coloured one in the selection stands exactly
// where the normal one does.
Image& TabIcon(Node& parent, const char* icon) {
    constexpr float SIZE = 60;
    Image& image = Icon(parent, icon, SIZE, Tone::NONE);
    image.GetNode().Place(Anchor::Center, {0, 26}, {SIZE, SIZE});
    return image;
}

// `index` picks the look and is also what the tab reports on a tap, so `TABS` must keep the order
// of `BottomBar::Tab`.
TabButton& BuildTab(Node& bar, int index) {
    const TabLook& look = TABS[index];
    Node& tab = bar.AddChild(look.name).Flex();
    Node& selection = tab.AddChild("selection");
    Panel(selection, "pill", Tone::ON_NAVY, {.radius = CARD_RADIUS}).GetNode().Stretch(Insets::Sides(8, 20));
    TabIcon(selection, look.icon).SetColor(TabButton::SELECTED_COLOR);
    Image& icon = TabIcon(tab, look.icon);
    Text& label = Words(tab, look.key, {.size = Font::CAPTION + 2, .bold = true, .tone = Tone::NONE});
    label.GetNode().DockBottom(48, {.left = 20, .right = 20, .bottom = 34});
    // The selected tab's button is disabled, and with fading on it would look greyed out just when
    // it should stand out.
    return tab.Add<TabButton>({.buttonLabel = &label,
                               .buttonImage = &Tappable(tab, {}, {.fadesWhenDisabled = false}),
                               .buttonIndex = index,
                               .selecteImg = &selection,
                               .normalImg = &icon});
}

Node& BarButton(Node& row, std::string name, std::string_view icon, Action action) {
    return IconButton(row, std::move(name), icon, std::move(action)).GetNode();
}

Node& BuildPlayerInfo(Node& row) {
    Node& player = Row(row, {.gap = 14, .padding = {.left = 12}}, "player_info").Prefer(480, 150);
    BuildAvatar(player, 150, AvatarMarks::RedDot);
    Tappable(player, OpenPopup("player_info_popup"));
    return player;
}

}  // namespace

BottomBar& BuildBottomBar(Stage& stage) {
    Node& root = stage.bars.AddChild("bottom_bar");
    Node& bar = Panel(root, "tabs", Tone::NAVY).GetNode().DockBottom(BOTTOM_BAR_HEIGHT).BlockTouches();
    bar.Add<RowLayout>(LinearOptions{.padding = Insets::Sides(16)});

    BottomBar::View view{.tabButtons = {}, .bottomBarBg = &bar};
    for (int index = 0; index < std::ssize(TABS); ++index) view.tabButtons.push_back(&BuildTab(bar, index));
    // Must follow the loop: the dot hangs on the tab at index 3, which exists only once all four
    // are built.
    view.redPoint = &RedDot(view.tabButtons[BottomBar::ACHIEVEMENT_TAB]->GetNode(), {-92, -42}).SetActive(false);
    return root.Add<BottomBar>(std::move(view));
}

// `fontSize` applies to the level alone. The experience text takes the rest of the line and is
// aligned right, so the two stand at opposite ends above the bar.
LevelGauge BuildLevelGauge(Node& row, float fontSize) {
    Node& column = Column(row, {.gap = 8, .padding = {.bottom = 10}, .justify = Align::Center}, "level").Flex();
    Node& figures = Row(column, {.gap = 12}, "figures");
    Text& level = Value(figures, "level_text", {.size = fontSize, .bold = true, .align = TextAlign::Left});
    Text& experience =
        Value(figures, "exp_text", {.size = Font::CAPTION, .tone = Tone::SOFT_INK, .align = TextAlign::Right});
    experience.GetNode().Flex();
    return {.levelProgressBar = &Meter(column, "level_bar"), .levelText = &level, .curExpTxt = &experience};
}

void BuildTopBar(Stage& stage, Node& gameName) {
    Node& bar = stage.bars.AddChild("top_bar").DockTop(TOP_BAR_HEIGHT);
    TopBar::View view{.gameName = &gameName};
    view.tobBgSaveArea = &Panel(bar, "notch_background", Tone::BACKGROUND).GetNode();
    // Moved up by its own height, so it covers the strip right above the bar, from
    // -`TOP_BAR_HEIGHT` to 0.
    view.tobBgSaveArea->DockTop(TOP_BAR_HEIGHT, {.top = -TOP_BAR_HEIGHT});
    view.tobBg = &Panel(bar, "background", Tone::BACKGROUND).GetNode();

    Node& row = Row(bar, {.gap = 12, .padding = Insets::Sides(GAP)});
    view.backButton = &BarButton(row, "back", "back", GoBack());
    view.playerInfo = &BuildPlayerInfo(row);
    // Goes inside the player's row, beside the avatar, so a tap on the level opens the player's
    // popup as well, and both are hidden together off the home screen.
    view.level = BuildLevelGauge(*view.playerInfo, Font::BODY + 2);
    Spring(row);
    view.achiveButton = &BarButton(row, "achievements", "medal", ShowScreen("achievement"));
    // The `TopBar` is added to `bar` only at the end, so the action is given the node and not the
    // component.
    view.dailyTask = &BarButton(row, "daily_tasks", "tasks", Call(bar, &TopBar::GotoDaily));
    view.dailyRedPoint = &RedDot(*view.dailyTask, {-26, -26});
    view.themeButton = &BarButton(row, "theme", "theme", OpenPopup("theme_popup"));
    view.settingButton = &BarButton(row, "settings", "settings", OpenPopup("settings_popup"));
    bar.Add<TopBar>(view);
}

}  // namespace Pellorin::Sudoku
