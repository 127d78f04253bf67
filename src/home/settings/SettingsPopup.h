#pragma once

#include <string>
#include <vector>

#include "framework/popup/Popup.h"

class AdConsentController;

namespace Pellorin {

/// Every switch of the app, each of which takes effect at once, and the ways to the rules, the rating and privacy.
class SettingsPopup final : public Popup {
public:
    struct View {
        Toggle* musicToggle = nullptr;
        Toggle* soundToggle = nullptr;
        Toggle* showMistakeToggle = nullptr;
        Toggle* clearNoteToggle = nullptr;
        Toggle* hideNumToggle = nullptr;
        Toggle* liveModeToggle = nullptr;
        Toggle* flowerShowToggle = nullptr;
        Toggle* smartReminderToggle = nullptr;
        /// What scrolls.
        Node* container = nullptr;
        /// The links to the main edition and to the Killer edition.
        Node* gotoVelmora = nullptr;
        Node* gotoKiller = nullptr;
        Node* smartReminder = nullptr;
        /// The privacy options entry.
        Node* ICP = nullptr;
        Handle<AdConsentController> consentController;
        /// Texts of the popups that it leads to, in scripts that nothing else may show, such as the names of the
        /// languages. Their fonts are loaded ahead once it first shows, and not before: a CJK font alone holds
        /// megabytes of memory.
        std::vector<std::string> fontSamples;
    };

    explicit SettingsPopup(View view) : view(std::move(view)) {}

    // Each applies its toggle's state as it is now.
    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);
    void OnMistakesToggleChanged(bool isOn);
    void OnNotesToggleChanged(bool isOn);
    void OnNumbersToggleChanged(bool isOn);
    void OnLiveModeToggleChanged(bool isOn);
    void OnFlowerShowToggleChanged(bool isOn);
    void OnSmartReminderChanged(bool isOn);

    void ShowHowToPlay();
    void ShowRate();
    void ShowICPLink();
    /// Scrolls back to the top.
    void resetCupStatus();

private:
    void OnAttach() override;
    void OnShowing(const PopupData& inData) override;
    void FillSwitches();

    View view;
    bool fontsWarmedUp = false;
};

}  // namespace Pellorin
