#pragma once

#include "engine/scene/Component.h"

namespace Pellorin {

/// A bar whose width shows a progress from 0 to 1. Other values are not clamped.
class ProgressBar final : public Component {
public:
    struct View {
        /// The whole track.
        Node* barFillArea = nullptr;
        /// The filled part, with its anchors and pivot on the track's left edge.
        Node* bar = nullptr;
        /// The bar's width at 0.
        float minSize = 60;
    };

    explicit ProgressBar(View view) : view(view) {}

    /// Takes effect at the end of the first frame in which the bar is active, when the track has been laid out.
    void SetProgress(float progress);
    void SetProgressAnimated(float from, float to, float duration, float delay);
    float GetBarWidth(float progress) const;

private:
    void OnEnable() override;
    Routine ApplyAtEndOfFrame();
    void Show(float progress);

    View view;
    /// Whether `setProgress` is waiting to be applied.
    bool setOnUpdate = false;
    float setProgress = 0;
};

}  // namespace Pellorin
