/*
 * Builds three popups: the settings page, the shorter sheet of game switches and the language
 * page. Rows are made by small helpers, and a popup's component is added once its rows exist, with
 * pointers to them or their toggles. The settings page and the sheet share the same row constants,
 * so a switch has one icon and wording in both. In the sheet the switches are sliders: a drag goes
 * to the slider itself, while a tap on the row toggles it.
 */
#include <array>

#include "engine/Engine.h"
#include "engine/widgets/Toggle.h"
#include "framework/Utilities.h"
#include "framework/helpers/OpenLinkButton.h"
#include "framework/kit/Kit.h"
#include "framework/localization/LanguageSelectPopup.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/theme/ThemeColor.h"
#include "framework/widgets/ToggleSlider.h"
#include "home/layout/HomeParts.h"
#include "home/settings/GameSettingsPopup.h"
#include "home/settings/SettingsPopup.h"
#include "play/game/GameSettings.h"
#include "services/ads/AdConsentController.h"

namespace Pellorin::Sudoku {

namespace {

using namespace kit;

constexpr char LANGUAGE_POPUP[] = "language_popup";

struct SwitchLook {
    const char* icon;
    const char* key;
    const char* explanationKey = "";
};

constexpr SwitchLook MISTAKES_ROW{"mistake", "SHOW_MISTAKES", "MISTAKE_TIPS"};
constexpr SwitchLook NOTES_ROW{"notes", "CLEAR_NOTES", "CLEAR_NOTE_TIPS"};
constexpr SwitchLook NUMBERS_ROW{"numbers", "HIDE_NUMBER_BUTTONS", "HIDE_NUMBER_TIPS"};
constexpr SwitchLook LIVE_MODE_ROW{"grid", "SETTING_LIVE_MODE", "SETTING_LIVE_MODE_TIPS"};
constexpr SwitchLook FLOWER_ROW{"flower", "SETTING_FLOWER", "SETTING_FLOWER_TIPS"};
constexpr SwitchLook SMART_HINTS_ROW{"hint", "SETTING_SMART_HINTS", "SETTING_SMART_HINTS_TIPS"};

/// In the order of `LocalizationManager::LANGUAGES`. They are never translated: each is for those who read it.
constexpr std::array<const char*, LocalizationManager::LANGUAGES.size()> NATIVE_NAMES{
    "English", "简体中文",   "繁體中文", "한국어",   "日本語",   "Português", "Русский",
    "ไทย",     "Tiếng Việt", "Deutsch",  "Français", "Italiano", "Español"};

/// Takes drags alone, and leaves taps to its row.
class RowSlider final : public ToggleSlider {
public:
    using ToggleSlider::ToggleSlider;

    bool TakesPresses() const override { return false; }

private:
    // The colours are read from the theme at each enabling, so a sheet opened after a change of
    // theme does not keep the old ones.
    void OnEnable() override {
        ToggleSlider::OnEnable();
        SetHandleColors(ThemeColor(Tone::ACCENT), ThemeColor(Tone::TRACK));
    }
};

/// The page's list, which scrolls from edge to edge so that the cards' shadows are not cut off.
Node& PageList(Dialog& page) {
    // The page's own body is not used: the list goes straight into the frame, and what is added to
    // `body` would stay hidden.
    page.body.SetActive(false);
    return ScrollColumn(page.frame, {.gap = GAP, .padding = {MARGIN, MARGIN, 4, MARGIN}});
}

Node& Section(Node& list) {
    Node& card = Card(list, "section");
    card.Add<ColumnLayout>(LinearOptions{.gap = 4, .padding = Insets::Sides(32, 14)});
    return card;
}

/// Starts as the setting does, so that the first showing reports only what the player has changed.
Toggle* Switch(Node& section, const SwitchLook& look, bool isOnAtFirst) {
    Toggle& toggle = SwitchRow(section, look.icon, look.key, look.explanationKey);
    toggle.SetIsOnWithoutNotify(isOnAtFirst);
    return &toggle;
}

void BuildSwitches(Node& list, SettingsPopup::View& view) {
    Node& sound = Section(list);
    // The starting states of these two are written here by hand, not taken from `GameSettings`
    // like those below.
    view.musicToggle = Switch(sound, {"music", "MUSIC"}, false);
    view.soundToggle = Switch(sound, {"sound", "SOUNDS"}, true);

    // A newly made object supplies the starting states, so a default changed in `GameSettings`
    // carries over to these rows by itself.
    const GameSettings defaults;
    Node& game = Section(list);
    view.showMistakeToggle = Switch(game, MISTAKES_ROW, defaults.showIncorrectNumbers);
    view.clearNoteToggle = Switch(game, NOTES_ROW, defaults.removeNumbersFromNotes);
    view.hideNumToggle = Switch(game, NUMBERS_ROW, defaults.hideAllPlacedNumbers);
    view.liveModeToggle = Switch(game, LIVE_MODE_ROW, defaults.liveModeOpen);
    view.flowerShowToggle = Switch(game, FLOWER_ROW, defaults.flowerShowAtHome);
    view.smartReminderToggle = Switch(game, SMART_HINTS_ROW, defaults.enableSmartReminder);
    view.smartReminder = &view.smartReminderToggle->GetNode();
}

Node* EditionLink(Node& section, std::string_view icon, std::string_view key, bool toKillerEdition) {
    Node& row = LinkRow(section, icon, key).GetNode();
    // The row is given no action; `OpenLinkButton` gets the pages of the chosen edition and
    // handles the tap.
    row.Add<OpenLinkButton>(OpenLinkButton::PagesOf(toKillerEdition));
    return &row;
}

void BuildLinks(Node& list, SettingsPopup::View& view) {
    Node& links = Section(list);
    // Named by its id, so the language popup may be built after this one.
    LinkRow(links, "language", "LANGUAGE", OpenPopup(LANGUAGE_POPUP));
    // The action gets `list`, a node inside the page, because `SettingsPopup` is added only after
    // all the rows are built.
    LinkRow(links, "help", "HOW_TO_PLAY", Call(list, &SettingsPopup::ShowHowToPlay));
    LinkRow(links, "star", "RATE_US", Call(list, &SettingsPopup::ShowRate));
    view.ICP = &LinkRow(links, "shield", "PRIVACY_OPTIONS", Call(list, &SettingsPopup::ShowICPLink)).GetNode();
    view.gotoKiller = EditionLink(links, "killer", "GET_KILLER_EDITION", true);
    view.gotoVelmora = EditionLink(links, "grid", "GET_CLASSIC_EDITION", false);
}

void BuildSettingsPopup(Stage& stage) {
    Dialog page(stage, "settings_popup", {.title = "SETTINGS", .style = DialogStyle::Page});
    Node& list = PageList(page);
    SettingsPopup::View view{.container = &list,
                             .consentController = AdConsentController::Instance(),
                             .fontSamples = {NATIVE_NAMES.begin(), NATIVE_NAMES.end()}};
    BuildSwitches(list, view);
    BuildLinks(list, view);
    page.Add<SettingsPopup>(std::move(view));
}

ToggleSlider* SliderRow(Node& body, const SwitchLook& look) {
    constexpr float KNOB_SIZE = SWITCH_SIZE.y - 16;
    Node& row = ListRow(body, NameOfKey(look.key), look.icon, look.key, look.explanationKey);
    Image& track = Panel(row, "track", Tone::NONE, {.radius = ROUND});
    // Half the height is taken off at each end, so the knob's centre can run between the centres
    // of the round ends. If the track were 72 high, the knob would be 72 - 16 = 56, and at either
    // end 36 - 28 = 8 would remain around it.
    Node& travel = FixSize(track.GetNode(), SWITCH_SIZE).AddChild("travel").Stretch(Insets::Sides(SWITCH_SIZE.y / 2));
    Node& knob = FixSize(Panel(travel, "knob", Tone::NONE, {.radius = ROUND}).GetNode(), {KNOB_SIZE, KNOB_SIZE});
    auto& slider = track.GetNode().Add<RowSlider>(
        {.handle = &knob, .handleSlideArea = &travel, .handleAnimSpeed = 0.12f, .handleColorGraphic = &track});
    // The tap belongs to the whole row, since `RowSlider` refuses presses; without this the switch
    // could only be dragged.
    Tappable(row, Bind(slider, &ToggleSlider::Toggle));
    return &slider;
}

void BuildGameSettingsPopup(Stage& stage) {
    Dialog dialog(stage, "game_settings_popup", {.title = "GAME_SETTINGS", .style = DialogStyle::Sheet});
    Node& rows = Column(dialog.body, {.gap = 8}, "switches");
    // The same rows as on the settings page, but without the smart hints. `SliderRow` sets no
    // starting state, unlike `Switch`.
    dialog.Add<GameSettingsPopup>({.mistakesToggle = SliderRow(rows, MISTAKES_ROW),
                                   .notesToggle = SliderRow(rows, NOTES_ROW),
                                   .numbersToggle = SliderRow(rows, NUMBERS_ROW),
                                   .liveModeToggle = SliderRow(rows, LIVE_MODE_ROW),
                                   .flowerShowToggle = SliderRow(rows, FLOWER_ROW)});
    kit::Button(dialog.body, "CONTINUE", ClosePopup(dialog.root, false), {.name = "game_settings_done"});
}

Node& LanguageRow(Node& section, std::string_view language, const char* nativeName) {
    Node& row = Row(section, {.gap = 28}, std::string(language)).PreferHeight(TOUCH_SIZE + 10);
    Node& mark = Layer(row, "mark", Tone::ACCENT_WASH, {.radius = 28}).GetNode().Stretch(Insets::Sides(-18, 4));
    Icon(mark, "check", 56, Tone::ACCENT_INK).GetNode().Place(Anchor::Right, {-GAP, 0}, {56, 56});
    Art(row, "flags/" + Utilities::ToLower(language), {76, 76}, "flag");
    Value(row, "native_name", {.size = Font::SUBHEADING, .align = TextAlign::Left}).SetText(nativeName);
    Tappable(row, Call(row, &LanguageSelectPopup::SelectLanguage, language));

    // Already as the popup will arrange it, so that nothing jumps when it opens.
    const bool current = language == LocalizationManager::GetInstance().Language();
    mark.SetActive(current);
    // Only the place on screen changes: with the language at index 4 current, the rows show 4, 0,
    // 1, 2, 3, 5 and on, while `flagButtons` keeps the order of `LANGUAGES`.
    if (current) row.SetSiblingIndex(0);
    return row;
}

void BuildLanguagePopup(Stage& stage) {
    Dialog page(stage, LANGUAGE_POPUP, {.title = "LANGUAGE", .style = DialogStyle::Page});
    // The rows have a column to themselves, so sibling index 0 in `LanguageRow` means first among
    // the languages.
    Node& rows = Column(Section(PageList(page)), {}, "languages");
    LanguageSelectPopup::View view;
    // One index reads both arrays. `NATIVE_NAMES` takes its size from `LANGUAGES`, so a name
    // missing at the end would still compile and leave a null pointer; a new language needs its
    // name at the same place.
    for (std::size_t index = 0; index < NATIVE_NAMES.size(); ++index) {
        view.flagButtons.push_back(&LanguageRow(rows, LocalizationManager::LANGUAGES[index].name, NATIVE_NAMES[index]));
    }
    page.Add<LanguageSelectPopup>(std::move(view));
}

}  // namespace

void BuildSettings(Stage& stage) {
    BuildSettingsPopup(stage);
    BuildGameSettingsPopup(stage);
    BuildLanguagePopup(stage);
}

}  // namespace Pellorin::Sudoku
