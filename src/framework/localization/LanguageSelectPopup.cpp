#include "framework/localization/LanguageSelectPopup.h"

#include "engine/scene/Node.h"
#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"

using Pellorin::Utilities::ToLower;

namespace {

constexpr float MARK_DELAY = 0.25f;
constexpr std::string_view TOAST_KEY = "MODIFY_LANG_SUC";
constexpr float TOAST_DELAY = 0.05f;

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

/// The texts change once the fonts of the new ones are loaded, which may take a few frames for a script that nothing
/// has shown yet; the mark moves at once.
void LanguageSelectPopup::SelectLanguage(std::string_view lan) {
    for (Node* flag : view.flagButtons) flag->Child(0).SetActive(ToLower(flag->Name()) == ToLower(lan));
    LocalizationManager::GetInstance().ChangeLanguage(lan, {TOAST_KEY}, Guard(*this, [this] {
                                                          DelayCall();
                                                          // Once the new texts have been laid out and painted, which
                                                          // would otherwise share a frame with placing it.
                                                          Invoke(TOAST_DELAY, [this] { SayTheChange(); });
                                                      }));
}

/// In the new language; what an earlier choice said, in the language that has just been left, goes.
void LanguageSelectPopup::SayTheChange() {
    Toast* toast = Toast::Instance();
    if (!toast) return;
    toast->Withdraw(said);
    said = Localize(TOAST_KEY);
    toast->ShowToast(said, Toast::ToastType::WarningText);
}
