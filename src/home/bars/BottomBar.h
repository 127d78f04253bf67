#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class TabButton;

/// The tabs under the home screens. The selection follows every switch of screen, whoever makes it.
class BottomBar final : public Component {
public:
    enum Tab { NO_TAB = -1, HOME_TAB, DAILY_TAB, STATS_TAB, ACHIEVEMENT_TAB };

    struct View {
        /// By `Tab`.
        std::vector<TabButton*> tabButtons;
        /// On the achievement tab.
        Node* redPoint = nullptr;
        /// All that is seen of the bar: a child, so that this component runs on while the bar is away.
        Node* bottomBarBg = nullptr;
    };

    explicit BottomBar(View view) : view(std::move(view)) {}

    void TapButtonAction(int index);
    void GotoDaily() { TapButtonAction(DAILY_TAB); }
    static int GetScreenIndex(std::string_view screenId);
    void UpdateTabButtonState(int index);
    void OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen);

private:
    void OnFirstFrame() override;

    void RefreshRedPoint();
    void CountReturnFromGame();
    Routine DelayAdCallCo();

    View view;
};
