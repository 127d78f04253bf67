#pragma once

#include "engine/scene/Component.h"
#include "framework/localization/ILocalizationHandler.h"

/// A component whose `Handle` runs at its first frame and after every change of language.
class LocalizedComponent : public Component, public ILocalizationHandler {
protected:
    void OnFirstFrame() override;
};
