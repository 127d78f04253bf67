/*
 * Keeps the sound switch in the preferences and turns it into mixer settings and an icon.
 */
#include "bricks/widgets/SfxButton.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"

namespace Pellorin::Bricks {

bool SfxButton::IsOn() {
    // With nothing stored yet the sound is on, and a stored value other than 1 counts as off.
    return Machine().preferences.GetInt(KEY, 1) == 1;
}

void SfxButton::SetIsOn(bool on) {
    Machine().preferences.SetInt(KEY, on ? 1 : 0);
}

SfxButton::MixerState& SfxButton::Mixer() {
    return RunWide<MixerState>();
}

void SfxButton::UpdateState() {
    const State& state = IsOn() ? view.sfxOn : view.sfxOff;
    // The whole mixer state is overwritten, and PlaySfx reads its volume at the next play.
    Mixer() = state.snapshot;
    if (view.icon) view.icon->SetSprite(state.sprite);
}

void SfxButton::ChangeState() {
    SetIsOn(!IsOn());
    UpdateState();
}

}  // namespace Pellorin::Bricks
