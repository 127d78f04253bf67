#pragma once

#include <utility>

#include "engine/scene/Handle.h"

/// The callbacks of one request for an ad. The first ending calls one of them; later ones call nothing.
class AdRequest {
public:
    AdRequest() = default;
    AdRequest(Action completed, Action closeAndSkip)
        : RewardCompletedAction(std::move(completed)), CloseAndSkipAction(std::move(closeAndSkip)) {}

    void Grant() { End(std::move(RewardCompletedAction)); }
    void Close() { End(std::move(CloseAndSkipAction)); }

private:
    /// Forgets both first, because the callback may well ask for the next ad.
    void End(Action callback) {
        *this = {};
        if (callback) callback();
    }

    Action RewardCompletedAction;
    Action CloseAndSkipAction;
};
