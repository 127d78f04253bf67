/*
 * Runs the full settings popup. `OnAttach` subscribes a handler to each toggle, and at each
 * showing `FillSwitches` loads the toggles from the `SoundManager` and the game switches. From
 * then on a change passes through its handler straight to where the value is kept, so there is
 * nothing to confirm or save on closing. The remaining methods lead to the help, the rating popup
 * and the privacy form.
 */
#include "home/settings/SettingsPopup.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Toggle.h"
#include "framework/Edition.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/toast/Toast.h"
#include "home/settings/GameSwitch.h"
#include "play/GameManager.h"
#include "services/ads/AdConsentController.h"

namespace Pellorin {

using namespace Sudoku;

namespace {

constexpr float SCROLL_DELAY = 0.1f;
// The scroll starts 0.1 s after the popup begins to show and takes another 0.1 s, so the list is
// back at the top after about 0.2 s.
constexpr float SCROLL_SECONDS = 0.1f;

void ApplySound(std::string_view logLabel, SoundManager::SoundType type, const Toggle& toggle) {
    Log::Info("{} {}", logLabel, toggle.IsOn() ? "True" : "False");
    SoundManager::Instance()->SetSoundTypeOnOff(type, toggle.IsOn());
}

void ShowNotice(std::string text) {
    // Without a `Toast` instance the notice is dropped silently.
    if (Toast* toast = Toast::Instance()) toast->ShowToast(std::move(text), Toast::ToastType::WarningText);
}

}  // namespace

// Subscribes here and not in `OnShowing`, which runs at every opening and would add the handlers
// again.
void SettingsPopup::OnAttach() {
    view.musicToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnMusicValueChanged);
    view.soundToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnSoundEffectsValueChanged);
    view.showMistakeToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnMistakesToggleChanged);
    view.clearNoteToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnNotesToggleChanged);
    view.hideNumToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnNumbersToggleChanged);
    view.liveModeToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnLiveModeToggleChanged);
    view.flowerShowToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnFlowerShowToggleChanged);
    view.smartReminderToggle->onValueChanged.Subscribe(*this, &SettingsPopup::OnSmartReminderChanged);
}

void SettingsPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    FillSwitches();
    // Each edition offers the link to the other one, never to itself. The smart reminder's entry
    // is for the main edition alone.
    view.gotoVelmora->SetActive(IsKillerEdition());
    view.gotoKiller->SetActive(!IsKillerEdition());
    view.smartReminder->SetActive(!IsKillerEdition());
    view.ICP->SetActive(true);
    Invoke(SCROLL_DELAY, [this] { resetCupStatus(); });
    // `std::exchange` sets the flag and returns its old value, so only the first showing of this
    // popup loads the fonts.
    if (!std::exchange(fontsWarmedUp, true)) Engine::Current().WarmUpFonts(view.fontSamples);
}

// Reads each toggle's value from the place its handler writes to, so a handler that runs during
// the filling finds the same value already stored.
void SettingsPopup::FillSwitches() {
    view.musicToggle->SetIsOn(SoundManager::Instance()->IsMusicOn());
    view.soundToggle->SetIsOn(SoundManager::Instance()->IsSoundEffectsOn());
    view.showMistakeToggle->SetIsOn(MISTAKES_SWITCH.IsOn());
    view.clearNoteToggle->SetIsOn(NOTES_SWITCH.IsOn());
    view.hideNumToggle->SetIsOn(NUMBERS_SWITCH.IsOn());
    view.liveModeToggle->SetIsOn(LIVE_MODE_SWITCH.IsOn());
    view.flowerShowToggle->SetIsOn(FLOWER_SHOW_SWITCH.IsOn());
    view.smartReminderToggle->SetIsOn(SMART_REMINDER_SWITCH.IsOn());
}

void SettingsPopup::OnMusicValueChanged(bool /*isOn*/) {
    ApplySound("OnMusicValueChanged", SoundManager::SoundType::Music, *view.musicToggle);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool /*isOn*/) {
    ApplySound("OnSoundEffectsValueChanged", SoundManager::SoundType::SoundEffect, *view.soundToggle);
}

void SettingsPopup::OnMistakesToggleChanged(bool /*isOn*/) {
    MISTAKES_SWITCH.Apply(view.showMistakeToggle->IsOn(), "ON");
}

void SettingsPopup::OnNotesToggleChanged(bool /*isOn*/) {
    NOTES_SWITCH.Apply(view.clearNoteToggle->IsOn(), "ON");
}

void SettingsPopup::OnNumbersToggleChanged(bool /*isOn*/) {
    NUMBERS_SWITCH.Apply(view.hideNumToggle->IsOn(), "ON");
}

void SettingsPopup::OnLiveModeToggleChanged(bool /*isOn*/) {
    LIVE_MODE_SWITCH.Apply(view.liveModeToggle->IsOn(), "ON");
}

void SettingsPopup::OnFlowerShowToggleChanged(bool /*isOn*/) {
    // This switch and the smart reminder send "On" where the four above send "ON". The word goes
    // to analytics as it is, so changing its case would split the event's values.
    FLOWER_SHOW_SWITCH.Apply(view.flowerShowToggle->IsOn(), "On");
}

void SettingsPopup::OnSmartReminderChanged(bool /*isOn*/) {
    SMART_REMINDER_SWITCH.Apply(view.smartReminderToggle->IsOn(), "On");
}

void SettingsPopup::ShowHowToPlay() {
    GameManager::Instance()->ShowHelpPopup();
}

void SettingsPopup::ShowRate() {
    PopupManager::Instance()->Show("rate_us_popup");
}

void SettingsPopup::ShowICPLink() {
    // With no consent controller the entry does nothing.
    if (!view.consentController) return;
    // When no privacy button is needed the form stays closed, and the player gets a notice in its
    // place.
    if (!view.consentController->NeedsShowPrivacyBtn()) return ShowNotice(Localize("GDPR_BTN_TIPS"));
    // An empty error means that the form went through. The callback captures nothing of the popup,
    // so it does not matter whether the popup is still there when the form reports back.
    view.consentController->ShowPrivacyOptionsForm(
        [](const std::string& error) { ShowNotice(error.empty() ? "Privacy Options change." : error); });
}

void SettingsPopup::resetCupStatus() {
    // Keeps the horizontal position and moves only the vertical one, to 0, the top of the list.
    Tween::Move(*view.container, {view.container->Position().x, 0}, SCROLL_SECONDS);
}

}  // namespace Pellorin
