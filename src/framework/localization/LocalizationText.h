#pragma once

#include <string>
#include <string_view>

#include "framework/localization/LocalizedComponent.h"

/// Keeps its node's text in the current language.
class LocalizationText final : public LocalizedComponent {
public:
    explicit LocalizationText(std::string_view key = " ") : key(key) {}

    const std::string& Key() const { return key; }
    /// Changes the text at once.
    void SetKey(std::string_view newKey);
    void Handle() override;

private:
    std::string key;
};
