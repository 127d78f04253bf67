#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/LocalizedComponent.h"

/// Keeps its node's text in the current language. Its arguments fill the text's {0}, {1} and so on, so that a
/// formatted text follows the language as well. A text set by other means takes the node over: the binding then leaves
/// it as it is and logs an error, because that text would stay in the old language.
class LocalizationText final : public LocalizedComponent {
public:
    explicit LocalizationText(std::string_view key = " ", std::vector<std::string> arguments = {})
        : key(key), arguments(std::move(arguments)) {}

    const std::string& Key() const { return key; }
    const std::vector<std::string>& Arguments() const { return arguments; }
    /// Changes the text at once, also one that was set by other means.
    void SetKey(std::string_view newKey, std::vector<std::string> newArguments = {});
    void Handle() override;

private:
    void Write();

    std::string key;
    std::vector<std::string> arguments;
    /// The text that it wrote last, which tells whether anything else has written since.
    std::optional<std::string> written;
    bool reportedTakeover = false;
};
