/*
 * Looks up a flower by id and shows its big picture, or hides the image when the id is unknown.
 */
#include "garden/seeds/FlowerFragmentsItem.h"

#include "engine/ui/Image.h"
#include "garden/FlowerManager.h"

void FlowerFragmentsItem::SetFlower(int flowerId) {
    const Flower* flower = FlowerManager::Instance()->GetFlowerInCfg(flowerId);
    view.flowerImg->GetNode().SetActive(flower != nullptr);
    if (flower) view.flowerImg->SetSprite(FlowerManager::GetBigFlowerSprite(*flower));
}
