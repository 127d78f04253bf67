/*
 * Uses the booster type last given to ShowButton on a single tap, then hides and lets the effect
 * finish before the state change is announced.
 */
#include "garden/screen/FlowerQuickUseButton.h"

#include "engine/ui/Image.h"
#include "engine/widgets/ParticleEffect.h"
#include "garden/FlowerManager.h"

void FlowerQuickUseButton::ShowButton(BoosterType type) {
    boosterType = type;
    view.boosterIconImg->SetSprite(view.boosterIconSprites.at(static_cast<std::size_t>(type)));
}

void FlowerQuickUseButton::OnClickQuickButton() {
    FlowerManager::Instance()->UseBooster(boosterType);
    FlowerManager::Instance()->CallBtnChange();
    PlayParticle();
    // Hiding comes last, because a refresh of the screen's buttons can switch this one on again.
    GetNode().SetActive(false);
}

void FlowerQuickUseButton::PlayParticle() {
    view.particle->SetActive(true);
    view.particle->Play();
}

void FlowerQuickUseButton::ParticleEnd() {
    view.particle->SetActive(false);
    FlowerManager::Instance()->CallStateChange();
}
