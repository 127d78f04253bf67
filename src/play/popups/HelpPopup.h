#pragma once

#include <vector>

#include "framework/popup/Popup.h"

/// The rules, a page at a time. Given any input, it starts the player's first game when it is closed.
class HelpPopup final : public Pellorin::Popup {
public:
    struct View {
        PagedView* pages = nullptr;
        /// A dot for each page.
        std::vector<Image*> images;
        /// The second takes the first one's place on the last page.
        Button* nextButton = nullptr;
        Button* doneButton = nullptr;
    };

    explicit HelpPopup(View view) : view(std::move(view)) {}

    void PositionChange();
    void ClickClose();

private:
    void OnAttach() override;
    void OnShowing(const Pellorin::PopupData& inData) override;

    View view;
    bool startPlay = false;
};
