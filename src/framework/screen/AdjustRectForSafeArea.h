#pragma once

#include "framework/UIElementBase.h"

namespace Pellorin {

/// Keeps a panel that fills its parent clear of the screen's notches. It owns the panel's vertical offsets.
class AdjustRectForSafeArea : public UIElementBase {
public:
    void AdjustScreen();

protected:
    /// An override calls this one.
    void OnFirstFrame() override;

    bool adjustForBannerAd = false;

private:
    void OnAdManagerInitialized();
};

}  // namespace Pellorin
