#pragma once

#include <vector>

#include "framework/popup/Popup.h"

/// How the garden works, in four pictures that appear one by one the first time.
class FlowerHowToPlayPopup final : public Pellorin::Popup {
public:
    struct View {
        /// Lies over the picture, and shrinks upward from its lower edge as the picture is revealed.
        Node* cover = nullptr;
        /// One caption for each step.
        std::vector<CanvasGroup*> steps;
    };

    explicit FlowerHowToPlayPopup(View view) : view(std::move(view)) {}

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnHiding() override;

    Routine Reveal();
    void SetFill(float amount);

    View view;
    RoutineHandle routine;
};
