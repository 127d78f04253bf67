/*
 * Registers the component for language changes, then localizes it right away.
 */
#include "framework/localization/LocalizedComponent.h"

#include "framework/localization/LocalizationManager.h"

void LocalizedComponent::OnFirstFrame() {
    LocalizationManager::GetInstance().AddLocalizationHandlers(*this);
    Handle();
}
