#include "framework/localization/LanguageSelectPopup.h"

#include "engine/scene/Node.h"
#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"

using Pellorin::Utilities::ToLower;

namespace {

constexpr float MARK_DELAY = 0.25f;

}  // namespace

void LanguageSelectPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    Invoke(MARK_DELAY, [this] { DelayCall(); });
}

void LanguageSelectPopup::DelayCall() {
    const std::string language = ToLower(LocalizationManager::GetInstance().Language());
    for (Node* flag : view.flagButtons) {
        const bool current = ToLower(flag->Name()) == language;
        if (current) flag->SetSiblingIndex(0);
        flag->Child(0).SetActive(current);
    }
}

void LanguageSelectPopup::SelectLanguage(std::string_view lan) {
    LocalizationManager::GetInstance().SetLanguage(lan);
    DelayCall();
    if (Toast* toast = Toast::Instance()) toast->ShowToast(Localize("MODIFY_LANG_SUC"), Toast::ToastType::WarningText);
}
