/*
 * Fits a panel's vertical offsets to the safe area at the first frame, and again when the ads
 * become ready or are removed.
 */
#include "framework/screen/AdjustRectForSafeArea.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/AdFacade.h"

namespace Pellorin {

void AdjustRectForSafeArea::OnFirstFrame() {
    AdjustScreen();
    auto& ads = RunWide<AdFacadeSlot>();
    if (!ads.Initialized()) ads.onInitialized.Subscribe(*this, &AdjustRectForSafeArea::OnAdManagerInitialized);
    ads.onAdsRemoved.Subscribe(*this, &AdjustRectForSafeArea::AdjustScreen);
}

void AdjustRectForSafeArea::AdjustScreen() {
    const Rect safeArea = Engine::Current().SafeArea();
    const float bottomInset = std::round(safeArea.min.y);
    // A surface 2400 high whose safe area ends at 2300 gives a top inset of 100.
    const float topInset = std::round(Engine::Current().Surface().height - safeArea.Max().y);
    Node& rect = RectT();
    rect.SetOffsets({rect.OffsetMin().x, topInset / 2}, {rect.OffsetMax().x, -bottomInset});
}

void AdjustRectForSafeArea::OnAdManagerInitialized() {
    // Needed once only; the subscription to `onAdsRemoved` stays.
    RunWide<AdFacadeSlot>().onInitialized.Unsubscribe(*this);
    AdjustScreen();
}

}  // namespace Pellorin
