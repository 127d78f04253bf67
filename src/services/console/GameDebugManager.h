#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Fwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "platform/Log.h"

namespace Pellorin {

class DebugConsoleItem;
class TabItem;

/// The developer console: a tab of log lines and uncaught exceptions, and a tab for each console item.
class GameDebugManager final : public Component {
public:
    struct Settings {
        bool enableDebugging = false;
        bool enableTextColor = true;
        Color warningColor;
        Color errorColor;
    };

    struct View {
        Node* canvas = nullptr;
        Node* tabContainer = nullptr;
        Template<TabItem> tabItemTemplate;
        std::vector<DebugConsoleItem*> debugConsoleItems;
        Node* debugConsoleItemContainer = nullptr;
        Text* logText = nullptr;
    };

    GameDebugManager(View view, Settings settings) : view(std::move(view)), settings(std::move(settings)) {}

    /// Null in a scene without a console.
    static GameDebugManager* Instance();

    // These write nothing anywhere unless the scene has a console that is switched on.
    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

private:
    static void Write(::Log::Level level, std::string_view tag, std::string_view message);

    void OnCreate() override;
    void OnFirstFrame() override;
    void Initialize();
    void CreateTab(const std::string& text);
    void OnTabSelected(int index);
    void Append(::Log::Level level, std::string line);

    View view;
    Settings settings;
    /// The log's tab first.
    std::vector<TabItem*> tabItems;
};

}  // namespace Pellorin
