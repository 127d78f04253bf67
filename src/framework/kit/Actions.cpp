/*
 * Builds closures that own their ids, so the caller's string may go, and that look up the manager
 * on each run.
 */
#include "framework/kit/Actions.h"

#include "framework/popup/Popup.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"

namespace kit {

Action OpenPopup(std::string id) {
    return [id = std::move(id)] { Pellorin::PopupManager::Instance()->Show(id); };
}

Action ShowScreen(std::string id) {
    return [id = std::move(id)] { Pellorin::ScreenManager::Instance()->Show(id); };
}

Action GoBack() {
    return [] { Pellorin::ScreenManager::Instance()->Back(); };
}

// Uses the `Call` that searches upwards from the node; without a popup there, nothing happens.
Action ClosePopup(Node& within, bool cancelled) {
    return Call(within, &Pellorin::Popup::Hide, cancelled, Pellorin::PopupData());
}

}  // namespace kit
