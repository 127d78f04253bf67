/*
 * Writes the current hint and auto-note amounts into their labels; later changes to the amounts
 * need another call to appear.
 */
#include "garden/effects/RewardStage.h"

#include <string>

#include "engine/ui/Text.h"
#include "progression/currency/CurrencyManager.h"

void RewardStage::ShowAmounts() const {
    using Pellorin::CurrencyManager;
    const CurrencyManager& currencies = *CurrencyManager::Instance();
    hintsNum->SetText(std::to_string(currencies.GetAmount(CurrencyManager::HINTS)));
    autoNoteNum->SetText(std::to_string(currencies.GetAmount(CurrencyManager::AUTO_NOTES)));
}
