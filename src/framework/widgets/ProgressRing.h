#pragma once

#include "engine/scene/Node.h"

namespace Pellorin {

/// A ring of two half rings, each of which turns out from behind a mask.
class ProgressRing final : public Component {
public:
    struct View {
        Node* firstHalf = nullptr;
        Node* secondHalf = nullptr;
    };

    explicit ProgressRing(View view) : view(view) {}

    void SetProgress(float progress) {
        view.firstHalf->SetRotation(HALF_TURN * (1 - Clamp01(2 * progress)));
        view.secondHalf->SetRotation(HALF_TURN * (1 - Clamp01(2 * progress - 1)));
    }

private:
    static constexpr float HALF_TURN = 180;

    void OnCreate() override { SetProgress(0); }

    View view;
};

}  // namespace Pellorin
