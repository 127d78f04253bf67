#pragma once

#include <string>

#include "framework/popup/Popup.h"

/// The banner at a game's start, with the fixed figures of config/completed_percent.json. It leaves by itself.
///
/// Input: [0] the group id.
class CompletedPercentPopup final : public Pellorin::Popup {
public:
    static constexpr char ID[] = "completed_percent_popup";

    struct View {
        Text* percentTxt = nullptr;
        Node* percentBg = nullptr;
    };

    explicit CompletedPercentPopup(View view) : view(view) {}

    void OnBackKey() override { Hide(false); }

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    Routine ShowBriefly();

    View view;
};
