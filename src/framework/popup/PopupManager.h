#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/SingletonComponent.h"
#include "framework/popup/Popup.h"

namespace Pellorin {

/// Knows the scene's popups by id, and keeps the stack of those that are shown.
class PopupManager final : public SingletonComponent<PopupManager> {
public:
    void Register(std::string id, Popup& popup);

    /// A popup that is not hidden stays as it is, and `popupClosed` is dropped.
    void Show(std::string_view id, const PopupData& inData = {}, Popup::PopupClosed popupClosed = {});
    Popup* GetPopupById(std::string_view id) const;

    /// The back key: cancels the top popup if it allows that. Returns whether any popup was shown.
    bool CloseActivePopup();
    /// Hides the top popup, whatever it allows. Returns whether there was one.
    bool ClosePopupCurrentActivePopup(bool isCanceled);
    /// Cancels every popup, the oldest first. What their callbacks open stays open.
    void CloseAllPopup();
    void OnPopupHiding(Popup& popup);

    /// The top one last.
    std::vector<std::string> ActivePopupIds() const;
    bool IsShown(std::string_view id) const;
    std::vector<std::string> PopupIds() const;
    /// Null when none is shown.
    Popup* TopPopup() const;

private:
    struct PopupInfo {
        std::string popupId;
        Handle<Popup> popup;
    };

    void OnCreate() override;
    void OnDestroy() override;

    static std::vector<std::string> IdsOf(const std::vector<PopupInfo>& infos);

    std::vector<PopupInfo> popupInfos;
    std::vector<PopupInfo> activePopups;
};

}  // namespace Pellorin
