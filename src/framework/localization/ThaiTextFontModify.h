#pragma once

#include "framework/localization/LocalizedComponent.h"

/// Gives its node's text the font resource "TAHOMA" once the language is Thai, when that font is installed. The text
/// keeps it after a change of language, until its scene is loaded again.
class ThaiTextFontModify final : public LocalizedComponent {
public:
    void Handle() override;
};
