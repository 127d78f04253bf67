/*
 * Presents the manager's current flower and lets the player put it at home or go on to the seed
 * popup. The flower is read from the manager both on showing and on the tap, not kept in between,
 * so each use checks it for null. `Collect` is the way out for the button and the back key alike.
 */
#include "garden/book/FlowerCollectPopup.h"

#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "framework/sound/SoundManager.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerPot.h"
#include "garden/GardenToast.h"
#include "services/analytics/AnalyticsHelper.h"

void FlowerCollectPopup::OnShowing(const Pellorin::PopupData& inData) {
    Popup::OnShowing(inData);
    const Flower* flower = FlowerManager::Instance()->CurFlower();
    view.showHomeBtn->SetActive(flower != nullptr);
    if (flower) {
        view.flowerPot->SetFlower(*flower, false);
        view.flowerNameTxt->SetText(flower->GetNameWithColor());
        view.flowerLangTxt->SetText(flower->GetLanguage());
    }
    Pellorin::SoundManager::Instance()->Play("puzzle-complete");
}

void FlowerCollectPopup::Collect() {
    // While the node is inactive a call ends here, so it neither hides again nor shows another
    // seed popup.
    if (!GetNode().ActiveSelf()) return;
    Hide(false);
    FlowerManager::Instance()->ShowUnlockSeedPopup(1);
}

void FlowerCollectPopup::ShowAtHome() {
    // Hidden before the lookup, so the button goes away even when there is no current flower.
    view.showHomeBtn->SetActive(false);
    FlowerManager& garden = *FlowerManager::Instance();
    const Flower* flower = garden.CurFlower();
    if (!flower) return;
    garden.ShowAtHome(*flower);
    AnalyticsHelper::Event("SET_FLOWER_AT_HOME", "flowerId", std::to_string(flower->id));
    ShowGardenToast(Localize("SHOW_HOME_SUC", flower->GetNameWithColor()));
}
