/*
 * Shows whether notes mode is on through the badge's word and its colour.
 */
#include "play/board/NotesSwitch.h"

#include "engine/ui/Text.h"
#include "framework/kit/Look.h"
#include "framework/localization/LocalizationManager.h"

namespace Pellorin::Sudoku {

namespace {

/// Most languages' own words would not fit the badge.
struct SwitchLook {
    std::string_view word;
    std::string_view chineseWord;
    std::string_view tone;
};

constexpr SwitchLook ON{"ON", "开", kit::Tone::ACCENT};
constexpr SwitchLook OFF{"OFF", "关", kit::Tone::SOFT_INK};

}  // namespace

void NotesSwitch::Show(bool notesAreOn) {
    // Kept for `Handle`, which calls `Show` again with the same state to write the word in the
    // language now set.
    isOn = notesAreOn;
    const SwitchLook& look = isOn ? ON : OFF;
    const bool isChinese = LocalizationManager::GetInstance().Language() == LocalizationManager::chinese;
    view.noteOnOffText->SetText(isChinese ? look.chineseWord : look.word);
    kit::Paint(*view.noteOnOffBkgImage, look.tone);
}

}  // namespace Pellorin::Sudoku
