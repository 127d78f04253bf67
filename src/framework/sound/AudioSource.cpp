/*
 * Plays a clip at once or after a delay; every Play first cancels a pending start and drops the
 * voice.
 */
#include "framework/sound/AudioSource.h"

#include "platform/Platform.h"

namespace Pellorin {

void AudioSource::Play(float delay) {
    Stop();
    if (delay > 0) {
        Invoke(delay, [this] { Play(); });
    } else {
        voice = Machine().audio->Play(clipPath, playback);
    }
}

void AudioSource::Stop() {
    CancelInvokes();
    voice.reset();
}

}  // namespace Pellorin
