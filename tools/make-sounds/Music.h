#pragma once

#include "Track.h"

namespace sounds {

/// The background music: a slow tune over harp, bass and held chords, and an interlude, made to repeat.
Track RecordMusic();

}  // namespace sounds
