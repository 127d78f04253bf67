/*
 * Switches between screens by id and keeps a stack of those left by going forward, which `Back`
 * retraces. Each switch runs through the longer `Show`, which hides the current screen, shows the
 * new one and then records it as current. `OnSwitchingScreens` is raised only when there is a
 * screen to leave.
 */
#include "framework/screen/ScreenManager.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/popup/PopupManager.h"

namespace Pellorin {

void ScreenManager::OnFirstFrame() {
    for (const auto& screen : screens) {
        if (!screen) continue;
        screen->CG();
        screen->Initialize();
        screen->GetNode().SetActive(true);
        // Hidden directly rather than through `Leave`, so nothing reaches the back stack.
        screen->Hide(false, true);
    }
    Show(homeScreenId, false, true);
}

void ScreenManager::OnUpdate() {
    if (Engine::Current().KeyDown(platform::Key::Escape)) OnBackKey();
}

void ScreenManager::OnBackKey() {
    PopupManager* popups = PopupManager::Instance();
    // An open popup takes the key first, then the back stack; only on the home screen is the quit
    // popup shown.
    if (popups && popups->CloseActivePopup()) return;
    if (CurrentScreenId() != homeScreenId) return Back();
    if (popups) popups->Show("quit_popup");
}

void ScreenManager::Show(std::string_view screenId) {
    // Showing the current screen again would hide it first and put its own id on the back stack.
    if (CurrentScreenId() != screenId) Show(screenId, false, false);
}

void ScreenManager::Show(std::string_view screenId, bool back, bool immediate) {
    Screen* screen = GetScreenById(screenId);
    if (!screen) return Log::Error("[ScreenController] Could not find screen with the given screenId: {}", screenId);
    if (currentScreen) Leave(*currentScreen, *screen, back, immediate);
    screen->Show(back, immediate);
    currentScreen = screen;
    OnShowingScreen.Raise(screen->Id());
}

void ScreenManager::Leave(Screen& leaving, const Screen& coming, bool back, bool immediate) {
    leaving.Hide(back, immediate);
    // Once the new screen is fully there, one that is still on its way out takes no more touches.
    Invoke(coming.ShowDuration(), Guard(leaving, [this, &leaving] {
               // If the player has returned to this screen during the delay, it is current again
               // and keeps its touches.
               if (currentScreen.Get() != &leaving) leaving.CG().SetBlocksTouches(false);
           }));
    // Going from a to b to c stacks a and b; `Back` then shows b and leaves just a.
    if (!back) backStack.push_back(leaving.Id());
    OnSwitchingScreens.Raise(leaving.Id(), coming.Id());
}

void ScreenManager::Back() {
    if (backStack.empty())
        return Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    // Taken out before the pop, since `Show` gets only a view of the text.
    const std::string screenId = std::move(backStack.back());
    backStack.pop_back();
    Show(screenId, true, false);
}

void ScreenManager::BackTo(std::string_view screenId) {
    while (!backStack.empty() && backStack.back() != screenId) backStack.pop_back();
    // With home, a and b stacked, `BackTo` a drops b and `Back` shows a. An id that is not stacked
    // empties the stack and leads home.
    backStack.empty() ? Home() : Back();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    // Shown as a step back, so the screen being left is not stacked.
    Show(homeScreenId, true, false);
    ClearBackStack();
}

Screen* ScreenManager::GetScreenById(std::string_view id) const {
    for (const auto& screen : screens) {
        if (screen && screen->Id() == id) return screen.Get();
    }
    Log::Error("[ScreenTransitionController] No Screen exists with the id {}", id);
    return nullptr;
}

std::vector<std::string> ScreenManager::ScreenIds() const {
    std::vector<std::string> ids;
    for (const auto& screen : screens) {
        if (screen) ids.push_back(screen->Id());
    }
    return ids;
}

}  // namespace Pellorin
