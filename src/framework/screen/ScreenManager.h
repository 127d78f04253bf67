#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/SingletonComponent.h"
#include "framework/screen/Screen.h"

namespace Pellorin {

/// Shows one screen at a time, remembers the way back, and answers the back key.
class ScreenManager final : public SingletonComponent<ScreenManager> {
public:
    explicit ScreenManager(std::string homeScreenId = "main") : homeScreenId(std::move(homeScreenId)) {}

    /// Before the manager's first frame.
    void Register(Screen& screen) { screens.emplace_back(screen); }

    /// Does nothing when that screen is the current one.
    void Show(std::string_view screenId);
    void Show(std::string_view screenId, bool back, bool immediate);
    void Back();
    /// Goes home when the id is not on the back stack.
    void BackTo(std::string_view screenId);
    void Home();
    void ClearBackStack() { backStack.clear(); }

    /// Empty before the first show.
    std::string CurrentScreenId() const { return currentScreen ? currentScreen->Id() : ""; }
    Screen* CurrentScreen() const { return currentScreen.Get(); }
    const std::string& HomeScreenId() const { return homeScreenId; }
    /// The top one last.
    const std::vector<std::string>& BackStack() const { return backStack; }
    /// Null, with an error, for an unknown id.
    Screen* GetScreenById(std::string_view id) const;
    /// Of every registered screen, in the order of registering.
    std::vector<std::string> ScreenIds() const;

    /// With the ids of the screen that is left and the one that comes.
    Event<const std::string&, const std::string&> OnSwitchingScreens;
    Event<const std::string&> OnShowingScreen;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void OnBackKey();
    void Leave(Screen& leaving, const Screen& coming, bool back, bool immediate);

    std::string homeScreenId;
    std::vector<Handle<Screen>> screens;
    std::vector<std::string> backStack;
    Handle<Screen> currentScreen;
};

}  // namespace Pellorin
