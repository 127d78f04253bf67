#pragma once

#include "engine/Fwd.h"
#include "services/standins/Overlay.h"

namespace standins {

/// Takes an ad's place. It can be closed at any time, and counts as watched once its countdown has ended.
class AdCard final : public Overlay {
public:
    struct View {
        Text* countdown = nullptr;
        Slider* progress = nullptr;
        Button* skipButton = nullptr;
        Button* continueButton = nullptr;
    };

    AdCard(View view, int seconds, std::function<void(bool watched)> onEnd)
        : view(view), seconds(static_cast<float>(seconds)), onEnd(std::move(onEnd)) {}

private:
    void OnCreate() override { Refresh(); }
    void OnUpdate() override;
    void OnClosed() override { onEnd(IsWatched()); }
    bool IsWatched() const { return elapsed >= seconds; }
    void Refresh();

    View view;
    float seconds;
    float elapsed = 0;
    std::function<void(bool)> onEnd;
};

}  // namespace standins
