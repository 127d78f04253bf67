/*
 * Finds the scene's console on first use, adds log lines to it and switches between its pages. The
 * static log calls go through Write, which gets the console from Instance and gives up if there is
 * none or it is switched off. Log lines and reported exceptions both end in Append, which extends
 * a single text. The tabs follow in the first frame, and lines logged before that are kept in the
 * same text.
 */
#include "services/console/GameDebugManager.h"

#include "engine/Engine.h"
#include "services/console/DebugConsoleItem.h"
#include "services/console/TabItem.h"

namespace Pellorin {
namespace {

using Level = Log::Level;

struct Slot {
    Handle<GameDebugManager> instance;
};

}  // namespace

// The call that finds the console also initializes it, be it a log call or OnCreate, so logging
// works before the console's own OnCreate has run. A failed search is not remembered: the next
// call searches again.
GameDebugManager* GameDebugManager::Instance() {
    Handle<GameDebugManager>& instance = RunWide<Slot>().instance;
    if (instance) return instance.Get();
    instance = Engine::Current().SceneRoot().GetInChildren<GameDebugManager>(false);
    if (instance) instance->Initialize();
    return instance.Get();
}

void GameDebugManager::Log(std::string_view tag, std::string_view message) {
    Write(Level::Info, tag, message);
}

void GameDebugManager::LogWarning(std::string_view tag, std::string_view message) {
    Write(Level::Warning, tag, message);
}

void GameDebugManager::LogError(std::string_view tag, std::string_view message) {
    Write(Level::Error, tag, message);
}

void GameDebugManager::Write(Level level, std::string_view tag, std::string_view message) {
    GameDebugManager* console = Instance();
    if (!console || !console->settings.enableDebugging) return;
    const std::string line = fmt::format("[{}] {}", tag, message);
    ::Log::Write(level, line);
    console->Append(level, line);
}

void GameDebugManager::OnCreate() {
    if (Instance() == this) return;
    ::Log::Warning("[GameDebugManager] There is more than one GameDebugManager instance in the scene.");
}

void GameDebugManager::Initialize() {
    if (!settings.enableDebugging) return;
    view.canvas->SetActive(true);
    Engine::Current().onException.Subscribe(*this, [this](const std::string& what) { Append(Level::Error, what); });
}

void GameDebugManager::OnFirstFrame() {
    if (Instance() != this) return;
    CreateTab("Logs");
    for (DebugConsoleItem* item : view.debugConsoleItems) {
        CreateTab(item->GetTabName());
        item->Initialize();
    }
    OnTabSelected(0);
}

void GameDebugManager::CreateTab(const std::string& text) {
    TabItem& tab = Instantiate(view.tabItemTemplate, *view.tabContainer);
    tab.Setup(static_cast<int>(tabItems.size()), text, Bind(*this, &GameDebugManager::OnTabSelected));
    tab.GetNode().SetName(fmt::format("console_tab_{}", tab.Index()));
    tabItems.push_back(&tab);
}

void GameDebugManager::OnTabSelected(int index) {
    for (TabItem* tab : tabItems) tab->SetSelected(tab->Index() == index);
    // Item tabs count from 1, since 0 is the log. Index 0 hides the container, while index 2 shows
    // it with just the second item active.
    view.debugConsoleItemContainer->SetActive(index > 0);
    for (int itemTab = 1; DebugConsoleItem * item : view.debugConsoleItems)
        item->GetNode().SetActive(itemTab++ == index);
}

void GameDebugManager::Append(Level level, std::string line) {
    if (!view.logText) return;
    if (settings.enableTextColor && level != Level::Info) {
        const Color color = level == Level::Error ? settings.errorColor : settings.warningColor;
        line = fmt::format("<color=#{}>{}</color>", color.ToHex(), line);
    }
    const std::string& earlier = view.logText->GetText();
    // The line break goes between lines, so the first one is not preceded by an empty line.
    view.logText->SetText(earlier.empty() ? line : earlier + "\n" + line);
}

}  // namespace Pellorin
