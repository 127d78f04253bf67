#pragma once

#include "framework/Edition.h"
#include "framework/popup/PopupManager.h"

/// The question at the first launch. Every answer leads to the rules, whose closing starts the first game.
class NewbeePopup final : public Pellorin::Popup {
public:
    static constexpr char ID[] = "newbeePopup";

    void SelectOption(int /*option*/) {
        constexpr int THEN_PLAY = 1;
        const char* rules = IsKillerEdition() ? "killerHelpPopup" : "help_popup";
        Pellorin::PopupManager::Instance()->Show(rules, Pellorin::PopupData(THEN_PLAY));
    }
};
