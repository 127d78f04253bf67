/*
 * Lists the unlocked seeds in a container emptied on each showing, and pays the view's fragments
 * from OnHiding rather than from a button, so that the payment does not depend on how the player
 * closes it.
 */
#include "garden/seeds/FlowerSeedUnlockPopup.h"

#include "garden/FlowerManager.h"
#include "garden/seeds/FlowerChoiceItem.h"

void FlowerSeedUnlockPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    view.container->DestroyChildren();
    const FlowerList flowers = inData.Get<FlowerList>(0);
    if (flowers.empty()) return Hide(false);
    for (Flower* flower : flowers) Instantiate(view.itemTemplate, *view.container).Setup(*flower);
}

void FlowerSeedUnlockPopup::OnHiding() {
    Popup::OnHiding();
    if (view.rewardFragmentsNum > 0) FlowerManager::Instance()->PaySeedFragments(view.rewardFragmentsNum);
}
