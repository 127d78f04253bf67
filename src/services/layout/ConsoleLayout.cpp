/*
 * Reads the console's settings and builds its nodes. The canvas holds a panel docked at the top
 * and the handle that opens and closes it; inside the panel, a row of tabs stands before the area
 * for the log and the item pages. BuildLine and BuildTab also serve as templates, from which the
 * console and its ads page make their texts and tabs later. The manager is added last, when the
 * nodes that its view points to exist.
 */
#include "services/layout/ConsoleLayout.h"

#include "framework/kit/Kit.h"
#include "framework/theme/ThemeColor.h"
#include "platform/Config.h"
#include "services/console/AdsConsoleItem.h"
#include "services/console/TabItem.h"

namespace {

using namespace Pellorin;
using namespace kit;

constexpr float PANEL_HEIGHT = 900;

Text& BuildLine(Node& parent) {
    return Value(parent, "console_line",
                 {.size = Font::CAPTION, .tone = Tone::ON_NAVY, .align = TextAlign::Left, .wrap = true});
}

TabItem& BuildTab(Node& parent) {
    constexpr float SELECTED_ALPHA = 0.25f;
    constexpr float NORMAL_ALPHA = 0.06f;
    Image& face = Panel(parent, "console_tab", Tone::NONE, {.radius = GAP});
    Node& tab = face.GetNode().Flex().PreferHeight(TOUCH_SIZE);
    Text& caption = Value(tab, "caption", {.bold = true, .tone = Tone::ON_NAVY});
    // TabItem::Setup looks for a Button on this same node.
    Tappable(tab);
    return tab.Add<TabItem>({.tabText = &caption,
                             .bkgImage = &face,
                             .normalColor = Color::White().WithAlpha(NORMAL_ALPHA),
                             .selectedColor = Color::White().WithAlpha(SELECTED_ALPHA)});
}

void BuildHandle(Node& canvas, Node& panel) {
    const Action toggle = [&panel] { panel.SetActive(!panel.ActiveSelf()); };
    Node& handle = IconButton(canvas, "console_handle", "info", toggle, IconButtonStyle::Raised).GetNode();
    // The offset is the panel's height of 900 plus one gap, so the handle sits just below the
    // panel and can still be reached while that is open.
    handle.Place(Anchor::TopLeft, {0, -PANEL_HEIGHT - GAP}, {TOUCH_SIZE, TOUCH_SIZE});
}

}  // namespace

GameDebugManager::Settings LoadConsoleSettings() {
    return LoadConsoleSettings(Config::Load("console"));
}

GameDebugManager::Settings LoadConsoleSettings(const Config& config) {
    return {.enableDebugging = config["enableDebugging"].Bool(),
            .enableTextColor = config["enableTextColor"].Bool(),
            .warningColor = ReadColor(config["warningColor"]),
            .errorColor = ReadColor(config["errorColor"])};
}

void BuildDebugConsole(Node& parent, GameDebugManager::Settings settings) {
    Node& console = parent.AddChild("console");
    // Stays inactive until GameDebugManager::Initialize switches it on, which it does only with
    // debugging enabled.
    Node& canvas = console.AddChild("canvas").SetActive(false);
    Node& panel = Column(canvas, {.gap = GAP, .padding = Insets::All(GAP)}, "panel").DockTop(PANEL_HEIGHT);
    Layer(panel.BlockTouches().SetActive(false), "face", Tone::NAVY);
    BuildHandle(canvas, panel);

    Node& tabs = Row(panel);
    Node& pages = panel.AddChild("pages").Flex();
    Text& logText = BuildLine(ScrollColumn(pages));
    // OnTabSelected does not switch the log off. It shows or hides this container, which is a
    // sibling built after the log.
    Node& items = Panel(pages, "items", Tone::NAVY).GetNode().BlockTouches();
    Node& adsPage = Column(items);
    // The order of debugConsoleItems is the order of the tabs after the log: Ads gets index 1 and
    // Analytics 2.
    GameDebugManager::View view{
        .canvas = &canvas,
        .tabContainer = &tabs,
        .tabItemTemplate = BuildTab,
        .debugConsoleItems = {&adsPage.Add<AdsConsoleItem>({.textTemplate = BuildLine, .textContainer = &adsPage}),
                              &items.AddChild("analytics").Add<AnalyticsConsoleItem>()},
        .debugConsoleItemContainer = &items,
        .logText = &logText};
    console.Add<GameDebugManager>(std::move(view), std::move(settings));
}
