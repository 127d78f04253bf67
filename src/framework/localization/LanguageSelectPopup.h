#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/popup/Popup.h"

/// Lists the languages, with the current one marked and on top.
class LanguageSelectPopup final : public Pellorin::Popup {
public:
    struct View {
        /// Each is named after its language, and its first child is the mark.
        std::vector<Node*> flagButtons;
    };

    explicit LanguageSelectPopup(View view) : view(std::move(view)) {}

    void SelectLanguage(std::string_view lan);

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void DelayCall();
    void SayTheChange();

    View view;
    /// The toast of the last change.
    std::string said;
};
