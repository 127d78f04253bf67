/*
 * Subscribes to the node's button at creation and passes each tap to the SoundManager by id, doing
 * nothing when no manager exists.
 */
#include "framework/sound/ButtonSound.h"

#include "engine/ui/Button.h"
#include "framework/sound/SoundManager.h"

namespace Pellorin {

void ButtonSound::OnCreate() {
    if (auto* button = GetNode().Get<Button>()) return button->onClick.Subscribe(*this, &ButtonSound::PlaySound);
    Log::Error("[ButtonSound] There is no Button component on object {}", GetNode().Name());
}

void ButtonSound::PlaySound() {
    if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId);
}

}  // namespace Pellorin
