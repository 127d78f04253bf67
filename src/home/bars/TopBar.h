#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/theme/IThemeBehaviour.h"
#include "home/bars/LevelGauge.h"

namespace Pellorin::Sudoku {

/// The bar above the home and game screens. On any other screen its node is inactive.
class TopBar final : public Component, public IThemeBehaviour {
public:
    struct View {
        Node* backButton = nullptr;
        Node* achiveButton = nullptr;
        Node* settingButton = nullptr;
        Node* themeButton = nullptr;
        Node* gameName = nullptr;
        Node* dailyTask = nullptr;
        Node* dailyRedPoint = nullptr;
        /// The avatar with the level beside it.
        Node* playerInfo = nullptr;
        LevelGauge level{};
        Node* tobBg = nullptr;
        /// Continues `tobBg` behind a notch.
        Node* tobBgSaveArea = nullptr;
    };

    explicit TopBar(View view) : view(view) {}

    void OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen);
    /// The dot shows while a finished task's reward waits.
    void RefreshRedPoint();
    /// It also shows until the tasks have been looked at today.
    void ShowFirstLoginOnDay();
    /// Opens the daily tasks.
    void GotoDaily();
    void NotifyThemeChanged() override;

private:
    void OnFirstFrame() override;

    View view;
    bool inMain = false;
};

}  // namespace Pellorin::Sudoku
