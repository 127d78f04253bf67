/*
 * Finds registered popups by id and keeps a stack of the open ones, whose newest living entry gets
 * the back key. `Show` pushes a popup before opening it, and the popup's own hiding calls
 * `OnPopupHiding`, which takes it off, so the stack also follows popups that close themselves.
 * Entries hold handles, which are checked before use because a popup may be gone before its entry
 * is.
 */
#include "framework/popup/PopupManager.h"

#include <algorithm>

namespace Pellorin {

void PopupManager::OnCreate() {
    SingletonComponent::OnCreate();
    // By index: a popup may register another.
    for (std::size_t index = 0; index < popupInfos.size(); ++index) {
        if (Popup* popup = popupInfos[index].popup.Get()) popup->Initialize();
    }
}

void PopupManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    popupInfos.clear();
}

void PopupManager::Register(std::string id, Popup& popup) {
    popupInfos.push_back({std::move(id), popup});
    if (IsEnabled()) popup.Initialize();
}

void PopupManager::Show(std::string_view id, const PopupData& inData, Popup::PopupClosed popupClosed) {
    Popup* popup = GetPopupById(id);
    if (!popup) return Log::Error("[PopupController] Popup with id {} does not exist", id);
    if (popup->GetState() != Popup::State::Hidden) return;
    // On the stack first, since its `OnShowing` may close it again or open another above it.
    activePopups.push_back({std::string(id), popup});
    popup->Show(inData, std::move(popupClosed));
}

Popup* PopupManager::GetPopupById(std::string_view id) const {
    // When an id was registered twice, the earlier entry is the one found.
    const auto info = std::ranges::find(popupInfos, id, &PopupInfo::popupId);
    return info == popupInfos.end() ? nullptr : info->popup.Get();
}

bool PopupManager::CloseActivePopup() {
    Popup* top = TopPopup();
    if (top) top->OnBackKey();
    return top != nullptr;
}

bool PopupManager::ClosePopupCurrentActivePopup(bool isCanceled) {
    Popup* top = TopPopup();
    if (top) top->Hide(isCanceled);
    return top != nullptr;
}

void PopupManager::CloseAllPopup() {
    // Works on a copy, since each `Hide` can erase from `activePopups` and a callback may push
    // onto it. The copy also keeps newly pushed entries out of this loop.
    for (const auto shown = activePopups; const PopupInfo& info : shown) {
        if (!info.popup) continue;
        info.popup->Hide(true);
        // Takes the entry off even when `Hide` returned early because the popup was already hiding
        // or hidden.
        OnPopupHiding(*info.popup);
    }
}

void PopupManager::OnPopupHiding(Popup& popup) {
    std::erase_if(activePopups, [&](const PopupInfo& info) { return info.popup.Get() == &popup; });
}

std::vector<std::string> PopupManager::ActivePopupIds() const {
    return IdsOf(activePopups);
}

bool PopupManager::IsShown(std::string_view id) const {
    return std::ranges::any_of(activePopups, [id](const PopupInfo& info) { return info.popup && info.popupId == id; });
}

std::vector<std::string> PopupManager::PopupIds() const {
    return IdsOf(popupInfos);
}

Popup* PopupManager::TopPopup() const {
    // Searches from the newest entry down, passing over those whose popup is gone.
    for (auto info = activePopups.rbegin(); info != activePopups.rend(); ++info) {
        if (info->popup) return info->popup.Get();
    }
    return nullptr;
}

std::vector<std::string> PopupManager::IdsOf(const std::vector<PopupInfo>& infos) {
    std::vector<std::string> ids;
    for (const PopupInfo& info : infos) {
        if (info.popup) ids.push_back(info.popupId);
    }
    return ids;
}

}  // namespace Pellorin
