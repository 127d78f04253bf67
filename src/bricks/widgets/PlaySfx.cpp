/*
 * Plays a clip at the mixer's current effects volume, and on its own at each enabling if the view
 * asks for it.
 */
#include "bricks/widgets/PlaySfx.h"

#include "bricks/widgets/SfxButton.h"
#include "platform/Platform.h"

namespace Pellorin::Bricks {

PlaySfx::PlaySfx(View view) : view(std::move(view)) {}

// Defined here, where Voice is a complete type, as the unique_ptr needs that to delete it.
PlaySfx::~PlaySfx() = default;

void PlaySfx::Play() {
    PlayAt(Machine().random.Range(view.minPitch, view.maxPitch));
}

void PlaySfx::PlayAt(float pitch) {
    // Noted before the volume test, so LastPitch is right even when the sound is off.
    lastPitch = pitch;
    const float volume = SfxButton::Mixer().effectsVolume;
    if (volume <= 0) return;
    voice = Machine().audio->Play(Machine().AssetPath("sounds/" + view.clip + ".wav"),
                                  {.volume = volume, .pitch = lastPitch});
}

void PlaySfx::OnEnable() {
    if (view.playOnAwake) Play();
}

}  // namespace Pellorin::Bricks
