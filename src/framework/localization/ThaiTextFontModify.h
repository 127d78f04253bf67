#pragma once

#include "framework/localization/LocalizedComponent.h"

/// Gives its node's text the Thai font once the language is Thai. The text keeps it after a change of language.
class ThaiTextFontModify final : public LocalizedComponent {
public:
    void Handle() override;
};

class FontManager final : public Component {
public:
    static FontManager* Instance() { return nullptr; }
};
