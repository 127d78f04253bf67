/*
 * Opens the list by growing a mask upwards under another parent, and creates the items once the
 * opening has ended. Closing runs the same tween back to 0, and on its completion switches the
 * node off and returns it to `prePartent`. A tap on an item comes back here through RefreshItems.
 */
#include "garden/home/FlowerListSelectAtHome.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerManager.h"
#include "garden/home/FlowerCollectItemAtHome.h"

void FlowerListSelectAtHome::OnCreate() {
    // The back key closes the list as it would a popup, unless a real one is above it.
    Engine::Current().onKeyDown.Subscribe(*this, [this](platform::Key key) {
        if (key != platform::Key::Escape || !IsEnabled()) return;
        if (!Pellorin::PopupManager::Instance()->ActivePopupIds().empty()) return;
        Engine::Current().ConsumeKeys();
        CloseList();
    });
}

void FlowerListSelectAtHome::ShowList() {
    GetNode().SetActive(true).SetParent(*view.targetPartent);
    SetFill(0);
    // The items live under the content node, so these pointers must go together with its children,
    // or RefreshItems would follow dangling ones.
    flowerCollectItemAtHomes.clear();
    view.scrollViewContent->DestroyChildren();
    view.scrollViewContent->GetInParent<ScrollView>()->ScrollToTop();
    view.emptyTips->SetActive(FlowerManager::Instance()->GetUserFlowers(FlowerState::Blossom).empty());
    FillTo(1).OnComplete([this] { ShowAnim(); });
}

void FlowerListSelectAtHome::ShowAnim() {
    Log::Info("FlowerListSelectAtHome::ShowAnim");
    for (const Flower* flower : FlowerManager::Instance()->GetUserFlowers(FlowerState::Blossom)) {
        FlowerCollectItemAtHome& item = Instantiate(view.itemTemplate, *view.scrollViewContent);
        flowerCollectItemAtHomes.push_back(&item);
        item.Setup(*flower, *this);
    }
}

void FlowerListSelectAtHome::HideAnim() {
    FillTo(0).OnComplete([this] { GetNode().SetActive(false).SetParent(*view.prePartent); });
}

void FlowerListSelectAtHome::RefreshItems() {
    for (FlowerCollectItemAtHome* item : flowerCollectItemAtHomes) item->RefreshButton();
}

Tween& FlowerListSelectAtHome::FillTo(float amount) {
    constexpr float SECONDS = 0.35f;
    // An unfinished tween would keep writing `fill` against the new one. Starting from the current
    // `fill` avoids a jump: closing at 0.6 runs from 0.6 to 0.
    Tween::KillAll(*view.mask);
    return Tween::Value(*view.mask, fill, amount, SECONDS, Bind(*this, &FlowerListSelectAtHome::SetFill));
}

void FlowerListSelectAtHome::SetFill(float amount) {
    fill = amount;
    // At 0.25 the mask covers the lowest quarter of its parent, at full width.
    view.mask->SetAnchors(Anchor::BottomLeft, {1, fill});
    view.backdrop->SetAlpha(fill);
}
